/*
 * Shows the saved streak and the next level's number when the window starts, and reports taps on
 * play and close to analytics. The milestones and the bar are set from one reading of the streak,
 * so they cannot disagree. Play only raises an event here; the window does not load the level
 * itself.
 */
#include "features/fortune_path/FortunePathPopUp.h"

#include <string>

#include "engine/ui/Label.h"
#include "features/fortune_path/FortunePathManager.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

namespace {
void RecordFortunePath(std::string_view action) {
    if (auto analytics = AllAnalyticsManager::instance) analytics->RecordFortunePath(action);
}
}  // namespace

void FortunePathPopUp::Start() {
    // Both branches read the same saved value, so the window also works before a manager exists.
    const int streak = FortunePathManager::Instance ? FortunePathManager::Instance->GetFortunePathProgress()
                                                    : FortunePathManager::SavedStreak();
    InitMilestones(streak);
    InitSlider(streak);
    SetLevel();
}

// A hidden popup stays, so that the window manager can show it again; a closing one goes.
void FortunePathPopUp::OnDisable() {
    if (IsClosing()) engine::Object::Destroy(GetObjectRef());
}

void FortunePathPopUp::InitMilestones(int streak) {
    FortunePathGroup::ShowMilestones(milestones, streak);
}

void FortunePathPopUp::InitSlider(int streak) {
    if (fillSlider) fillSlider->SetValue(static_cast<float>(FortunePathGroup::SliderValue(streak)));
}

void FortunePathPopUp::SetLevel() {
    if (playButtonTxt) playButtonTxt->SetText("Level " + std::to_string(GlobalVariables::HighestUnlockedLevel));
}

void FortunePathPopUp::OnClickPlayLevel() {
    // Once play has been tapped or the window is closing, a further tap neither raises the event
    // nor is recorded.
    if (GlobalVariables::isPlayButtonTapped || IsClosing()) return;
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_PLAY_BUTTON_TAPPED);
    RecordFortunePath("click");
}

void FortunePathPopUp::OnCloseClick() {
    RecordFortunePath("close");
    if (ScreenManager::Instance) ScreenManager::Instance->CloseLastAdditiveScreen();
}

}  // namespace Quillon
