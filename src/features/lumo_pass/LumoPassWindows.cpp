#include "features/lumo_pass/LumoPassWindows.h"

#include "economy/home/HomePages.h"
#include "economy/home/HomeSreenTab.h"
#include "economy/home/RewardCollectionAnimator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/lumo_pass/LumoPassMenu.h"
#include "features/lumo_pass/LumoPassNewSeasonPopup.h"
#include "framework/kit/Kit.h"
#include "framework/timers/TimerHandler.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

namespace {

// The widget on the home page's season button: a gold ring around the button fills toward the next
// tier, a line under its name counts the season down, and won cups fly in from the middle of the page.
void BuildLumoPassMenu(HomeSreenTab& home, engine::Ref<engine::Object> slot) {
    // A dim track under the ring, so how far it has filled reads at a glance.
    auto track = kit::Picture(
        slot, {.name = "TierRingTrack", .picture = "art/season/progress_ring.svg", .at = {0, 30}, .size = {244, 244}});
    track->color = kit::Rgb(0x4a2c17, 0.45f);
    auto ring = kit::Picture(
        slot, {.name = "TierRing", .picture = "art/season/progress_ring.svg", .at = {0, 30}, .size = {244, 244}});
    ring->type = engine::ui::Image::Type::Filled;
    ring->fillMethod = engine::ui::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->fillAmount = 0;
    ring->GetObject().SetAsFirstSibling();
    track->GetObject().SetAsFirstSibling();

    auto menu = slot->Add<LumoPassMenu>();
    menu->currentTierProgress = ring;
    menu->lumoPassData = slot->Add<LumoPassData>();
    menu->pulseTarget = slot;
    // The season's time left stands under the button's name, as on the other feature buttons: the name
    // says what the button opens. The row below stands low enough to leave the line room.
    auto timer = slot->Add<TimerHandler>();
    timer->timerType = TimerType::LumoPass;
    timer->timerText = kit::Label(
        slot,
        {.text = "0m 0s", .at = {0, -150}, .size = {240, 50}, .fontSize = kit::type::Small, .name = "LumoPassTimer"});
    menu->timerHandler = timer;

    auto cup = kit::Picture(slot, {.name = "FlyingCup", .picture = kit::art::Icon("trophy"), .size = {150, 150}});
    cup->GetObject().Rect().SetLocalScale(0.0f);
    cup->GetObject().SetActive(false);
    auto animator = slot->Add<RewardCollectionAnimator>();
    animator->animatingObject = cup->GetObjectRef();
    animator->useLocalPosition = false;
    animator->fromScale = 1.6f;
    animator->toScale = 0.7f;
    animator->direction = AnimationDirection::Up;
    animator->animationHeight = 220;
    animator->animationCurve = engine::AnimationCurve({{0, 0, 0, 2.5f}, {0.45f, 1, 0, 0}, {1, 0, -1.5f, 0}});
    menu->collectionAnimator = animator;

    engine::Ref<engine::Object> page = slot->Parent();
    home.lumoPassMenu = {slot, [menu, animator, page, slot](std::function<void()> onComplete) {
                             if (!menu) {
                                 if (onComplete) onComplete();
                                 return;
                             }
                             if (animator && page && slot) {
                                 animator->start = page->Rect().WorldPosition();
                                 animator->end = slot->Rect().WorldPosition();
                             }
                             menu->NewTrophyCollected(std::move(onComplete));
                         }};
}

}  // namespace

void RegisterLumoPassWindows() {
    RegisterWindowTemplate(Window::LumoPassScreen, LumoPassScreenTemplate);
    RegisterWindowTemplate(Window::LumoPassInfoScreen, LumoPassInfoScreenTemplate);
    RegisterWindowTemplate(Window::LumoPassNewSeasonPopup, LumoPassNewSeasonPopupTemplate);
    HomePages::RegisterWidget(HomePages::Widget::LumoPass, BuildLumoPassMenu);
    HomePages::RegisterSequencePopup(HomePages::SequencePopup::NewSeason, [](engine::Ref<engine::Object> holder) {
        return engine::Ref<PopupBase>(holder->Add<LumoPassNewSeasonPopup>());
    });
}

}  // namespace Quillon
