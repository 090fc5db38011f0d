/*
 * Connects the chests to the rest of the game: it registers the window, widget and button
 * templates, fills the sound and haptic hooks, and creates the chest manager. RegisterChestWindows
 * has to run before CreateChestManager, because the tables it stores are the ones the manager is
 * given. The collection fly-in is put together here from two components, one that decides what
 * flies and one that moves it.
 */
#include "economy/chests/ChestWindows.h"

#include <memory>

#include "economy/chests/ChestRewardScreen.h"
#include "economy/chests/ChestServices.h"
#include "economy/chests/CollectionRewardCollection.h"
#include "economy/chests/RewardMultiplierHandler.h"
#include "economy/home/HomePages.h"
#include "economy/home/HomeServices.h"
#include "economy/home/HomeSreenTab.h"
#include "economy/home/NavigationTab.h"
#include "economy/home/RewardCollectionAnimator.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Templates.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/kit/Kit.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

namespace {

// A function-local static is created on first use, so it does not depend on the start-up order of
// other files. It is returned by reference so that registration can replace it, and the shared
// pointer keeps the tables alive.
std::shared_ptr<const GameTables>& Tables() {
    static std::shared_ptr<const GameTables> tables;
    return tables;
}

// The home page's collection fly-in: the theme and tiles of the last journey chest fly from the middle
// of the page to the Collections tab.
void BuildCollectionFlyIn(HomeSreenTab& home, engine::Ref<engine::Object> slot) {
    auto flying = kit::Place(slot, "CollectionFlyIn", {0, 0}, {120, 120});
    auto backdrop = kit::Picture(flying, {.name = "Bg", .picture = "art/tile/frame.svg", .size = {26, 26}});
    auto picture = kit::Picture(flying, {.name = "Picture", .size = {100, 100}});
    // Zero scale and inactive, so nothing shows on the home page before a flight.
    flying->Rect().SetLocalScale(0);
    flying->SetActive(false);

    auto animator = slot->Add<RewardCollectionAnimator>();
    animator->animatingObject = flying;
    // The start and the end lie under different parents, so the flight uses world positions.
    animator->useLocalPosition = false;
    // A 100 unit theme picture starts at 240 and lands at 80; a 20 unit tile goes from 48 to 16.
    animator->fromScale = 2.4f;
    animator->toScale = 0.8f;
    animator->direction = AnimationDirection::Up;
    animator->animationHeight = 260;
    // The curve climbs to 1 at 45% of the flight and is back at 0 at the end, so the arc adds
    // nothing to the landing point.
    animator->animationCurve = engine::AnimationCurve({{0, 0, 0, 2.5f}, {0.45f, 1, 0, 0}, {1, 0, -1.5f, 0}});

    auto step = slot->Add<CollectionRewardCollection>();
    step->animatingRewardObject = flying;
    step->animatingBgImage = backdrop;
    step->animatingRewardImage = picture;
    engine::Ref<engine::Object> page = slot;
    step->rewardCollectionAnimator = [animator, page](std::function<void()> landed) {
        // If the page or the animator is gone, the flight counts as landed, so the reward chain
        // still moves on.
        if (!animator || !page) {
            landed();
            return;
        }
        // The tab bar is built after the pages, so the target is looked up when the flight starts.
        engine::Ref<engine::Object> top = page;
        // The tab lies in another branch of the tree, so the search starts from the topmost
        // object.
        while (top->Parent())
            top = top->Parent();
        animator->start = page->Rect().WorldPosition();
        auto tab = top->FindDeep("tab-" + std::string(TabName(TabType::Collections)));
        // Without a Collections tab the picture ends where it started, and the landing callback is
        // still handed on.
        animator->end = tab ? tab->Rect().WorldPosition() : animator->start;
        animator->ShowRewardCollectionAnimation(std::move(landed));
    };
    home.collectionRewardCollection = {slot, [step](std::function<void()> onComplete) {
                                           // The home page waits for this callback, so it has to
                                           // run even when the step no longer exists.
                                           if (step)
                                               step->MoveRewardToTarget(std::move(onComplete));
                                           else if (onComplete)
                                               onComplete();
                                       }};
}

void ConnectChestServices() {
    auto& hooks = ChestServices::hooks;
    // Only empty hooks are filled, so one that was connected earlier is kept.
    if (!hooks.playSfx)
        hooks.playSfx = [](int clip, float volume) {
            // The audio container is looked up at each sound, so a missing one means silence. The
            // clip number is cast straight to QuillAudioClip, so the clip constants in
            // ChestServices must match that enum.
            if (auto audio = QuillAudioContainer::Instance) audio->PlaySFX(static_cast<QuillAudioClip>(clip), volume);
        };
    // The preset number is ignored; every chest haptic is the landing tap.
    if (!hooks.playHaptic) hooks.playHaptic = [](int) { HomeServices::PlayLandingHaptic(); };
}

}  // namespace

void RegisterChestWindows(std::shared_ptr<const GameTables> tables) {
    Tables() = std::move(tables);
    ConnectChestServices();
    RegisterWindowTemplate(Window::ChestRewardScreen, ChestRewardScreenTemplate);
    HomePages::RegisterWidget(HomePages::Widget::CollectionChest, BuildCollectionFlyIn);
    engine::Templates::Register(kRewardMultiplierButtonAddress, [](engine::Ref<engine::Object> parent) {
        return RewardMultiplierWidget(parent, {0, 0})->GetObjectRef();
    });
}

engine::Ref<ChestManager> CreateChestManager() {
    auto manager = engine::Object::Create("ChestManager")->Add<ChestManager>();
    // Without a prior registration the pointer is null and the manager keeps its own empty tables.
    if (Tables()) manager->SetTables(*Tables());
    return manager;
}

}  // namespace Quillon
