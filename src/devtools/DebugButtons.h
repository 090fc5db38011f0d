#pragma once

// The debug panel's buttons. A class offers buttons by registering a table of its marked member
// functions, each with the caption of its button; the panel lists what the tables hold, one button a
// member, and a press calls that member on every live object of its class. A class with no live object
// makes its buttons do nothing.

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// The mark on a member function: the caption of its button.
struct DebugButtonAttribute {
    std::string methodName;
};

struct DebugMethodData {
    std::string className;
    std::string methodName;
    std::string displayName;  // the caption
};

class DebugButtonAttributeHelper {
public:
    DebugButtonAttributeHelper() = delete;

    // One marked member of a registered class, in declaration order.
    struct Member {
        std::string name;
        DebugButtonAttribute attribute;
    };
    // A class of the program: its namespace, its name, its marked members, and how to call one of them
    // by name on every object of the class that lives now.
    struct ClassEntry {
        std::string nameSpace;
        std::string className;
        std::vector<Member> members;
        std::function<void(std::string_view methodName)> callOnLiveObjects;
    };

    static constexpr std::string_view requiredNameSpace = "Quillon";
    // What the last scan found; empty until the first.
    static inline std::vector<DebugMethodData> data;

    // Adds a class to those the scan walks, after those registered before.
    static void RegisterClass(ClassEntry entry);
    static void ClearClasses();
    // Rebuilds data from the classes whose namespace is empty or contains requiredNameSpace.
    static void GetAllMethodsWithDebugButtonAttribute();
    // Calls the member on every live object of its class; nothing when none lives or none is named so.
    static void CallMethod(const DebugMethodData& debugMethodData);

private:
    static std::vector<ClassEntry>& Classes();
};

// The component of the button template.
class DebugButton : public engine::Component {
public:
    engine::Ref<engine::ui::Label> text;
    DebugMethodData methodData;

    // Keeps the data, names the button's object after its caption and shows the caption.
    void Init(const DebugMethodData& data);
    void OnClickButton();

private:
    bool hasData_ = false;
};

// Fills the panel's three columns with one button per listed member, 14 to a column.
class DebugButtonsCreator : public engine::Component {
public:
    static constexpr int NUMBER_OF_CHILD_PARENT_CAN_HOLD = 14;

    std::function<engine::Ref<DebugButton>(engine::Ref<engine::Object> parent)> debugButtonPrefab;
    engine::Ref<engine::Object> leftParent;
    engine::Ref<engine::Object> middleParent;
    engine::Ref<engine::Object> rightParent;

    // The left column until it holds 14, then the middle one until it does, then the right one.
    engine::Ref<engine::Object> GetParentBasedOnChildCount() const;

protected:
    // As the panel is made, so the buttons are there when its opening completes.
    void Awake() override;
};

}  // namespace Quillon
