// The stopwatch on a layer of its own: a card at the top of the screen with the time and the start,
// stop and copy buttons.

#include "devtools/DevTools.h"
#include "devtools/ManualStopwatch.h"
#include "engine/ui/Canvas.h"
#include "framework/kit/Kit.h"

namespace Quillon::DevTools {

namespace {

constexpr int kSortingOrder = 860;  // over the level maker, under the doors and the start-up overlay

}  // namespace

engine::Ref<engine::Object> CreateStopwatch(engine::Ref<engine::Object> parent) {
    auto root = kit::Fill(parent, "ManualStopwatch");
    auto canvas = root->Add<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    auto card = kit::Card(root, {.name = "Card", .at = {0, 1266 - 400}, .size = {1100, 210}});
    auto stopwatch = root->Add<ManualStopwatch>();
    stopwatch->stopWatchText = kit::Label(
        card,
        {.text = "0.00", .at = {-390, 0}, .size = {260, 120}, .fontSize = kit::type::Title, .name = "stopWatchText"});
    kit::Button(card, {.name = "StartStopwatch",
                       .label = "Start",
                       .at = {-120, 0},
                       .size = {240, 150},
                       .onClick = kit::Call(stopwatch, &ManualStopwatch::StartManualStopWatch)});
    kit::Button(card, {.name = "StopStopwatch",
                       .label = "Stop",
                       .at = {135, 0},
                       .tone = kit::Tone::Leave,
                       .size = {240, 150},
                       .onClick = kit::Call(stopwatch, &ManualStopwatch::StopManualStopWatch)});
    kit::Button(card, {.name = "CopyStopwatch",
                       .label = "Copy",
                       .at = {390, 0},
                       .tone = kit::Tone::Second,
                       .size = {240, 150},
                       .onClick = kit::Call(stopwatch, &ManualStopwatch::CopyButton)});
    return root;
}

}  // namespace Quillon::DevTools
