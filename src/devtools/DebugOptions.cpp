#include "devtools/DebugOptions.h"

#include <charconv>
#include <cmath>

#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/difficulty/PlayerSegmentation.h"
#include "board/level/GamePlayManager.h"
#include "engine/ui/EventSystem.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

int Whole(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

std::optional<std::pair<int, int>> DebugOptions::ReadLevelKey(std::string_view key) {
    auto split = key.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    auto first = ReadNumber(key.substr(0, split));
    auto second = ReadNumber(key.substr(split + 1));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

void DebugOptions::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_SETTLED, {this, &DebugOptions::OnLevelSettled}, 5);
    keyListener_ = engine::ui::EventSystem::Current().onKey.Add(
        [this](const engine::ui::KeyEvent& event) { OnKey(event); }, GetObjectRef());
}

void DebugOptions::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_SETTLED, {this, &DebugOptions::OnLevelSettled});
    engine::ui::EventSystem::Current().onKey.Remove(keyListener_);
    keyListener_ = 0;
}

void DebugOptions::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void DebugOptions::Start() {
    if (!Instance) Instance = this;

    engine::Ref<DebugOptions> self(this);
    if (tileDifficulty_Slider)
        tileDifficulty_Slider->onValueChanged.Add(
            [](float value) { GlobalVariables::tileDifficulty_Debug = Whole(value); }, self);
    if (shuffleDifficulty_Slider)
        shuffleDifficulty_Slider->onValueChanged.Add(
            [](float value) { GlobalVariables::shuffleDifficulty_Debug = Whole(value); }, self);
    if (tileSliderToggle)
        tileSliderToggle->onValueChanged.Add(
            [self](bool on) {
                GlobalVariables::canSliderDebugTileDiff = on;
                if (!self || !self->tileDifficulty_Slider) return;
                self->tileDifficulty_Slider->SetInteractable(on);
                GlobalVariables::tileDifficulty_Debug = Whole(self->tileDifficulty_Slider->Value());
            },
            self);
    if (shuffleSliderToggle)
        shuffleSliderToggle->onValueChanged.Add(
            [self](bool on) {
                GlobalVariables::canSliderDebugShuffleDiff = on;
                if (!self || !self->shuffleDifficulty_Slider) return;
                self->shuffleDifficulty_Slider->SetInteractable(on);
                GlobalVariables::shuffleDifficulty_Debug = Whole(self->shuffleDifficulty_Slider->Value());
            },
            self);
    if (shuffleDiffSplitToggle)
        shuffleDiffSplitToggle->onValueChanged.Add([](bool on) { GlobalVariables::shuffleDiffSplitValue = on ? 1 : 0; },
                                                   self);
    if (tileDifficulty_Slider) tileDifficulty_Slider->SetInteractable(false);
    if (shuffleDifficulty_Slider) shuffleDifficulty_Slider->SetInteractable(false);

    if (auto key = ReadLevelKey(GlobalVariables::HighestUnlockedLevelKey)) {
        level = key->first;
        subLevel = key->second;
    }
    ShowKey();
    if (PlayerSegmentationText)
        PlayerSegmentationText->SetText(
            PlayerSegmentation::CurrentPlayerType() == PlayerSegmentation::PlayerType::ANDROID_PAYER ? "Android Payer"
                                                                                                     : "Android NP");
}

void DebugOptions::OnKey(const engine::ui::KeyEvent& event) {
    if (event.key == "Right") {
        QuillonUtils::Log("DebugOptions, Key Down: Right Arrow");
        OnClickNext();
    } else if (event.key == "Left") {
        QuillonUtils::Log("DebugOptions, Key Down: Left Arrow");
        OnClickPrevious();
    } else if (event.key == "Return") {
        QuillonUtils::Log("DebugOptions, Key Down: Enter/Return");
        OnClickStartLevel();
    }
}

void DebugOptions::ShowKey() {
    if (currentLevelKey) currentLevelKey->SetText(std::to_string(level) + "_" + std::to_string(subLevel), false);
}

void DebugOptions::OnClickNext() {
    if (++subLevel > 1) {
        subLevel = 0;
        if (++level > lastLevel) level = startLevel;
    }
    ShowKey();
}

void DebugOptions::OnClickPrevious() {
    if (--subLevel < 0) {
        subLevel = 1;
        if (--level < startLevel) level = lastLevel;
    }
    ShowKey();
}

void DebugOptions::OnClickStartLevel() {
    const std::string key = currentLevelKey ? currentLevelKey->Text() : std::string();
    auto parsed = ReadLevelKey(key);
    if (!parsed) {
        // Nothing is cleared or started for a key that names no board.
        QuillonUtils::LogError("DebugOptions: \"" + key + "\" is not a level key such as 12_0");
        return;
    }
    level = parsed->first;
    subLevel = parsed->second;
    auto manager = GamePlayManager::instance;
    if (!manager) return;
    manager->collectedGoldenTileCount = 0;
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::collected_goldentiles_inlevel, 0);
    manager->StartNewLevel(key, false);
}

void DebugOptions::UpdateShuffleDiffInBetweenLevel(int shuffleDifficulty) {
    if (!TileShuffleDiffText) return;
    const auto curves = DifficultyCurvesManager::instance;
    const int density = curves ? curves->GetTileDensityDifficulty() : 0;
    TileShuffleDiffText->SetText("TileDensity: " + std::to_string(density) +
                                 " Shuffle: " + std::to_string(shuffleDifficulty) +
                                 "Attempt No: " + GlobalVariables::noOfAttemptsToCompleteLevel());
}

void DebugOptions::OnLevelSettled(const EventSystem::Payload&) {
    auto curves = DifficultyCurvesManager::instance;
    if (!curves) return;
    if (gearText) gearText->SetText("Gear: " + curves->GetCurrentAndModifiedGears());
    if (TileShuffleDiffText)
        TileShuffleDiffText->SetText(curves->GetTileandShuffleDifficulty() +
                                     "Attempt No: " + GlobalVariables::noOfAttemptsToCompleteLevel());
}

}  // namespace Quillon
