#include "features/lucky_bonus/LuckyBonusWindows.h"

#include "economy/home/HomePages.h"
#include "economy/tables/GameTables.h"
#include "engine/ui/Label.h"
#include "features/lucky_bonus/LuckyBonusMenu.h"
#include "features/lucky_bonus/LuckyBonusScreen.h"
#include "framework/kit/Kit.h"
#include "framework/timers/TimerHandler.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

namespace {

// The home button's widget: the time left before the ladder starts again. The timer and the ladder's
// restart stand on the home page, so that a period that ends while the window is closed reaches them.
void BuildLuckyBonusWidget(HomeSreenTab& /*home*/, engine::Ref<engine::Object> slot) {
    auto timer = slot->Add<TimerHandler>();
    timer->timerType = TimerType::LuckyBonus;
    timer->timerText = kit::Label(
        slot,
        {.text = "0m 0s", .at = {0, -150}, .size = {240, 50}, .fontSize = kit::type::Small, .name = "LuckyBonusTimer"});
    slot->Add<LuckyBonusMenu>();
}

}  // namespace

void RegisterLuckyBonusWindows(const std::filesystem::path& contentDir) {
    // The game's one checked copy of the tables: a broken board stops the launch with its name, as every
    // other table does, instead of opening the window on an empty board.
    SetLuckyBoardContent(GameTables::Shared(contentDir)->luckyBoard);
    RegisterWindowTemplate(Window::LuckyBonusScreen, LuckyBonusScreenTemplate);
    HomePages::RegisterWidget(HomePages::Widget::LuckyBonus, BuildLuckyBonusWidget);
}

}  // namespace Quillon
