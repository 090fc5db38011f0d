// The in-level debug options: a card over the top of the board with the level key between its step
// buttons and the start button, the two difficulty overrides with their switches, the split switch,
// and the readouts of the level being played.

#include "devtools/DebugOptions.h"
#include "devtools/DevWidgets.h"
#include "framework/kit/Kit.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {

namespace {

// Positions on the card are offsets from its centre, so x runs from -565 to 565 and y from -400 to
// 400. The lowest readout, 70 high at y -335, ends at -370, which leaves 30 to the card's edge.
constexpr engine::Vec2 kSize{1130, 800};
constexpr float kMaxDifficulty = 10;

// Both overrides use this one builder, so they share the range of 0 to 10 in whole steps and the
// right-hand column: 460 wide around x 290, from 60 to 520.
engine::Ref<engine::ui::Slider> DifficultySlider(engine::Ref<engine::Object> card, const char* name, float y,
                                                 int value) {
    auto slider = kit::Slider(card, {.name = name, .at = {290, y}, .width = 460, .tone = kit::Tone::Second});
    slider->SetRange(0, kMaxDifficulty);
    slider->SetWholeNumbers(true);
    // Set without notifying, because this only shows the value already stored; building the card
    // must not count as the developer moving the slider.
    slider->SetValueWithoutNotify(static_cast<float>(value));
    return slider;
}

}  // namespace

void DebugOptionsTemplate(engine::Ref<engine::Object> place) {
    place->Rect().SetAnchoredPosition({0, 560});
    place->Rect().SetSizeDelta(kSize);
    auto card = kit::Card(place, {.name = "Card", .size = kSize});
    // The component goes on the place, not on the card, and is added before the widgets because
    // the button callbacks bind to it and the fields below are filled in on it.
    auto options = place->Add<DebugOptions>();

    kit::Button(card, {.name = "Previous",
                       .label = "<",
                       .at = {-470, 300},
                       .tone = kit::Tone::Second,
                       .size = {140, 140},
                       .onClick = kit::Call(options, &DebugOptions::OnClickPrevious)});
    // The starting text "1_0" agrees with the component's initial level 1 and subLevel 0; change
    // them together.
    options->currentLevelKey = DevTools::TextField(
        card, {.name = "currentLevelKey", .at = {-165, 300}, .size = {440, 140}, .text = "1_0", .placeholder = "12_0"});
    kit::Button(card, {.name = "Next",
                       .label = ">",
                       .at = {140, 300},
                       .tone = kit::Tone::Second,
                       .size = {140, 140},
                       .onClick = kit::Call(options, &DebugOptions::OnClickNext)});
    kit::Button(card, {.name = "StartLevel",
                       .label = "Start",
                       .at = {390, 300},
                       .size = {300, 140},
                       .onClick = kit::Call(options, &DebugOptions::OnClickStartLevel)});

    // Each switch shares its y with the slider it belongs to. It spans -530 to -10 and the slider
    // starts at 60, so the two do not overlap. Both override switches start off, even though the
    // sliders already show stored values.
    options->tileSliderToggle = kit::ToggleRow(
        card, {.name = "tileSliderToggle", .label = "Tile", .at = {-270, 140}, .width = 520, .on = false});
    options->tileDifficulty_Slider =
        DifficultySlider(card, "tileDifficulty_Slider", 140, GlobalVariables::tileDifficulty_Debug);
    options->shuffleSliderToggle = kit::ToggleRow(
        card, {.name = "shuffleSliderToggle", .label = "Shuffle", .at = {-270, -10}, .width = 520, .on = false});
    options->shuffleDifficulty_Slider =
        DifficultySlider(card, "shuffleDifficulty_Slider", -10, GlobalVariables::shuffleDifficulty_Debug);
    options->shuffleDiffSplitToggle = kit::ToggleRow(
        card, {.name = "shuffleDiffSplitToggle", .label = "Split", .at = {-270, -160}, .width = 520, .on = false});
    // Takes the slider column's place in the split row, which has no slider of its own.
    options->PlayerSegmentationText =
        kit::Label(card, {.text = "", .at = {290, -160}, .size = {460, 100}, .name = "PlayerSegmentationText"});

    options->gearText = kit::Body(card, {.text = "Gear: NA -> NA",
                                         .at = {0, -265},
                                         .size = {1040, 70},
                                         .align = engine::ui::Align::MiddleLeft,
                                         .name = "gearText"});
    options->TileShuffleDiffText = kit::Body(card, {.text = "",
                                                    .at = {0, -335},
                                                    .size = {1040, 70},
                                                    .align = engine::ui::Align::MiddleLeft,
                                                    .name = "TileShuffleDiffText"});
}

}  // namespace Quillon
