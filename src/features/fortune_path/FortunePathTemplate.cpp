/*
 * Builds the objects of the two win-streak views and hands their parts to the components that fill
 * them. Both take the same milestone track from BuildTrack and copy its bar and nodes into their
 * own fields. The texts set here, such as "Level 1" and "60", are replaced when each component's
 * Start runs. The popup is a whole window, while the exit panel is added to a confirmation that
 * already exists and sends its taps there.
 */
#include "board/screens/ExitConfirmationPopup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "features/fortune_path/FortunePathExitPopUp.h"
#include "features/fortune_path/FortunePathPopUp.h"
#include "features/fortune_path/FortunePathWindows.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

// The current group of three milestones on a bar that fills between them.
struct Track {
    engine::Ref<engine::ui::Slider> bar;
    std::array<engine::Ref<FortunePathMilestoneElement>, 3> nodes{};
};

Track BuildTrack(engine::Ref<engine::Object> parent, engine::Vec2 at) {
    Track track;
    auto row = kit::Place(parent, "Milestones", at, {820, 200});
    track.bar =
        kit::ProgressBar(row, {.name = "Fill", .at = {0, 0}, .width = 640, .height = 50, .tone = kit::Tone::Reward});
    // The range matches FortunePathGroup::SliderValue, which gives 0, 1 or 2 and never 3; whole
    // numbers keep the bar on those steps.
    track.bar->SetRange(0, 2);
    track.bar->SetWholeNumbers(true);
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -320, 0 and 320, which are the two ends and the middle of the
        // 640-wide bar.
        auto spot =
            kit::Place(row, "Milestone" + std::to_string(i), {-320.0f + 320.0f * static_cast<float>(i), 0}, {170, 170});
        auto node = spot->Add<FortunePathMilestoneElement>();
        auto locked = kit::Place(spot, "Locked", {0, 0}, {170, 170});
        kit::Picture(locked, {.name = "Plate", .picture = kit::art::RoundPlate(kit::Tone::Second), .size = {160, 160}});
        node->lockedLevelText = kit::Label(locked, {.text = "1", .size = {150, 90}, .name = "Number"});
        auto unlocked = kit::Place(spot, "Unlocked", {0, 0}, {170, 170});
        kit::Picture(unlocked,
                     {.name = "Plate", .picture = kit::art::RoundPlate(kit::Tone::Reward), .size = {160, 160}});
        kit::Picture(unlocked, {.name = "Check", .picture = kit::art::Icon("check"), .at = {52, 52}, .size = {70, 70}});
        node->unlockedLevelText = kit::Label(unlocked, {.text = "1", .size = {150, 90}, .name = "Number"});
        node->locked = locked;
        node->unlocked = unlocked;
        // Must follow the two assignments above: SetLocked passes over unset objects, so called
        // earlier it would leave both looks visible, one on top of the other.
        node->SetLocked();
        track.nodes[i] = node;
    }
    return track;
}

}  // namespace

engine::Ref<engine::Object> FortunePathPopUpTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<FortunePathPopUp>(parent, {.title = "Win Streak",
                                                       .close = &FortunePathPopUp::OnCloseClick,
                                                       .size = {980, 1240},
                                                       .name = "FortunePathPopup"});
    auto panel = popup->popupPanel;
    kit::Picture(panel, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 290}, .size = {480, 480}});
    kit::Picture(panel,
                 {.name = "Chest", .picture = "art/chests/fortune_closed.svg", .at = {0, 300}, .size = {300, 300}});
    kit::Body(panel, {.text = "Win levels in a row to open the fortune chests. Every third win earns one!",
                      .at = {0, 50},
                      .size = {820, 200},
                      .name = "Message"});
    auto track = BuildTrack(panel, {0, -170});
    // FortunePathPopUp skips a bar or node that is unset, so leaving out these assignments would
    // give a track that stays at its first look without any error.
    popup->fillSlider = track.bar;
    popup->milestones = track.nodes;
    auto play = kit::Button(panel, {.name = "playLevel",
                                    .label = "Level 1",
                                    .at = {0, -440},
                                    .size = {540, 170},
                                    .onClick = kit::Call(popup, &FortunePathPopUp::OnClickPlayLevel)});
    // Kept so that SetLevel can write the highest unlocked level over the label given above.
    popup->playButtonTxt = kit::LabelOf(play);
    return popup->GetObjectRef();
}

void BuildFortunePathExitPanel(engine::Ref<engine::Object> streak, engine::Ref<ExitConfirmationPopup> confirmation) {
    // The panel animates its own content in; the confirmation shows or hides the whole of it.
    auto content = kit::Fill(streak, "StreakGroup");
    auto group = content->Add<engine::ui::CanvasGroup>();
    // The content fills the whole panel, so it must not take taps meant for the buttons. Those
    // hang under `streak`, outside this group.
    group->blocksRaycasts = false;
    auto panel = content->Add<FortunePathExitPopUp>();
    // The popup component sits on the content and not on `streak`, so `streak` is the parent whose
    // visibility FortunePathExitPopUp::OnDisable checks before destroying the content.
    panel->popupPanel = content;
    auto track = BuildTrack(content, {0, -120});
    panel->fillSlider = track.bar;
    panel->milestones = track.nodes;
    // The quit button is looked up, not built, so it must already be under `streak` when this
    // runs. It and the continue button share the panel, and FortunePathExitPopUp::Init shows one
    // of them.
    panel->quitBtn = streak->Find("quit");
    auto pay = kit::Button(streak, {.name = "continue",
                                    .label = "60",
                                    .at = {0, -360},
                                    .size = {480, 170},
                                    .onClick = kit::Call(confirmation, &ExitConfirmationPopup::OnClickPayToContinue)});
    panel->payToContinueBtn = pay->GetObjectRef();
    panel->coinText = kit::LabelOf(pay);
    // The coins and the video group are children of the continue button, so hiding the button
    // hides both, and InitPlayButtonForRV can swap them without touching the button.
    panel->coinsImage =
        kit::Picture(pay->GetObjectRef(),
                     {.name = "Coins", .picture = kit::art::Icon("coins"), .at = {-150, 4}, .size = {100, 100}})
            ->GetObjectRef();
    // Paid by a video, the button reads as the out-of-space screen's does: a play sign and "Free".
    auto video = kit::Place(pay->GetObjectRef(), "Video", {0, 0}, {480, 170});
    kit::Picture(video, {.name = "VideoIcon", .picture = kit::art::Icon("play"), .at = {-110, 4}, .size = {110, 110}});
    kit::Heading(video, {.text = "Free", .at = {50, 4}, .size = {220, 90}, .name = "VideoText"});
    panel->adImage = video;
    // Starts hidden so the price look stands until InitPlayButtonForRV has checked for a video.
    panel->adImage->SetActive(false);
}

}  // namespace Quillon
