#pragma once

// The developer console: a window in which a tester sets the highest unlocked level directly. It
// accepts a level from 1 to 5000 and stores it as that level's first board ("25_0"); any other text
// changes nothing and the window says why.

#include <optional>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/windows/ScreenBase.h"

namespace Quillon {

class console : public ScreenBase {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 5000;

    engine::Ref<engine::ui::TextInput> levelTxt;
    // Why a typed level was refused.
    engine::Ref<engine::ui::Label> messageTxt;

    // The level a text names, or nothing when it is not a whole number from 1 to 5000.
    static std::optional<int> ReadLevel(std::string_view text);

    void ChangeLevel();
    void Close();
    void OnCloseClick() override { Close(); }

protected:
    void Start() override;

private:
    void Refuse(const std::string& why);
};

engine::Ref<engine::Object> ConsoleTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
