#include "devtools/DebugButtons.h"

#include "framework/utils/QuillonUtils.h"

namespace Quillon {

std::vector<DebugButtonAttributeHelper::ClassEntry>& DebugButtonAttributeHelper::Classes() {
    static std::vector<ClassEntry> classes;
    return classes;
}

void DebugButtonAttributeHelper::RegisterClass(ClassEntry entry) {
    for (auto& known : Classes())
        if (known.nameSpace == entry.nameSpace && known.className == entry.className) {
            known = std::move(entry);
            return;
        }
    Classes().push_back(std::move(entry));
}

void DebugButtonAttributeHelper::ClearClasses() {
    Classes().clear();
    data.clear();
}

void DebugButtonAttributeHelper::GetAllMethodsWithDebugButtonAttribute() {
    data.clear();
    for (const auto& entry : Classes()) {
        if (!entry.nameSpace.empty() && entry.nameSpace.find(requiredNameSpace) == std::string::npos) continue;
        for (const auto& member : entry.members) {
            QuillonUtils::Log("DebugButton: " + entry.className + "." + member.name + " \"" +
                              member.attribute.methodName + "\"");
            data.push_back({entry.className, member.name, member.attribute.methodName});
        }
    }
}

void DebugButtonAttributeHelper::CallMethod(const DebugMethodData& debugMethodData) {
    for (const auto& entry : Classes())
        if (entry.className == debugMethodData.className && entry.callOnLiveObjects)
            entry.callOnLiveObjects(debugMethodData.methodName);
}

void DebugButton::Init(const DebugMethodData& data) {
    methodData = data;
    hasData_ = true;
    GetObject().SetName(data.displayName);
    if (text) text->SetText(data.displayName);
}

void DebugButton::OnClickButton() {
    if (hasData_) DebugButtonAttributeHelper::CallMethod(methodData);
}

engine::Ref<engine::Object> DebugButtonsCreator::GetParentBasedOnChildCount() const {
    if (leftParent && leftParent->ChildCount() < NUMBER_OF_CHILD_PARENT_CAN_HOLD) return leftParent;
    if (middleParent && middleParent->ChildCount() < NUMBER_OF_CHILD_PARENT_CAN_HOLD) return middleParent;
    return rightParent;
}

void DebugButtonsCreator::Awake() {
    if (DebugButtonAttributeHelper::data.empty()) DebugButtonAttributeHelper::GetAllMethodsWithDebugButtonAttribute();
    if (!debugButtonPrefab) return;
    for (const auto& entry : DebugButtonAttributeHelper::data) {
        auto parent = GetParentBasedOnChildCount();
        if (!parent) return;
        if (auto button = debugButtonPrefab(parent)) button->Init(entry);
    }
}

}  // namespace Quillon
