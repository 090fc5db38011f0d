#include "features/fortune_path/FortunePathWindows.h"

#include "economy/home/HomePages.h"
#include "economy/home/HomeSreenTab.h"
#include "engine/ui/Label.h"
#include "features/fortune_path/FortunePathManager.h"
#include "features/fortune_path/FortunePathPopUp.h"
#include "framework/kit/Kit.h"
#include "framework/timers/TimerHandler.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

namespace {

// The home button's widget: the time left in the streak's week under the caption. Its timer stands on
// the home page, so the week's end clears the streak whenever the player comes home.
void BuildFortunePathWidget(HomeSreenTab& /*home*/, engine::Ref<engine::Object> slot) {
    auto timer = slot->Add<TimerHandler>();
    timer->timerType = TimerType::FortunePath;
    timer->timerText = kit::Label(slot, {.text = "0m 0s",
                                         .at = {0, -150},
                                         .size = {240, 50},
                                         .fontSize = kit::type::Small,
                                         .name = "FortunePathTimer"});
}

}  // namespace

void RegisterFortunePathWindows() {
    RegisterWindowTemplate(Window::FortunePathPopup, FortunePathPopUpTemplate);
    HomePages::RegisterWidget(HomePages::Widget::FortunePath, BuildFortunePathWidget);
    HomeSreenTab::fortunePathProgress = [] {
        return FortunePathManager::Instance ? FortunePathManager::Instance->GetFortunePathProgress()
                                            : FortunePathManager::SavedStreak();
    };
}

}  // namespace Quillon
