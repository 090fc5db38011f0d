#pragma once

// The in-level debug options of the gameplay window: step through level keys (each board of a level is
// one step, and the ends wrap round) or type one and start that level at once, override the board
// generator's shuffle difficulty, and read the difficulty gears, tile density, shuffle, attempt and payer
// segment of the level being played. The gameplay window hides it whenever it becomes active; the debug
// panel's switch shows it, and its set-up runs the first time it is shown. Right and Left step, Return
// starts.

#include <optional>
#include <string_view>
#include <utility>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "framework/events/Callback.h"

namespace Quillon {

class DebugOptions : public engine::Component {
public:
    static inline engine::Ref<DebugOptions> Instance;

    engine::Ref<engine::ui::TextInput> currentLevelKey;
    engine::Ref<engine::ui::Slider> tileDifficulty_Slider;
    engine::Ref<engine::ui::Slider> shuffleDifficulty_Slider;
    engine::Ref<engine::ui::Toggle> tileSliderToggle;
    engine::Ref<engine::ui::Toggle> shuffleSliderToggle;
    engine::Ref<engine::ui::Toggle> shuffleDiffSplitToggle;
    engine::Ref<engine::ui::Label> gearText;
    engine::Ref<engine::ui::Label> TileShuffleDiffText;
    engine::Ref<engine::ui::Label> PlayerSegmentationText;

    int level = 1;
    int subLevel = 0;
    int startLevel = 1;
    int lastLevel = 5000;

    // The level and board of a key "12_0", or nothing for anything but two numbers joined by "_".
    static std::optional<std::pair<int, int>> ReadLevelKey(std::string_view key);

    void OnClickNext();
    void OnClickPrevious();
    void OnClickStartLevel();
    void UpdateShuffleDiffInBetweenLevel(int shuffleDifficulty);

    void OnLevelSettled(const EventSystem::Payload& arg);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnKey(const engine::ui::KeyEvent& event);
    void ShowKey();

    int keyListener_ = 0;
};

// Fills the gameplay window's place for the options.
void DebugOptionsTemplate(engine::Ref<engine::Object> place);

}  // namespace Quillon
