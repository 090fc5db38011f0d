/*
 * Moves a pair of doors through a fixed sequence: shut, change the screen, wait for the picture,
 * open. OpenScreen starts it, and the end of the right door's slide leads to DoorsClosed, which
 * asks ScreenManager for the new window. From there either OpenOnceDrawn or a failure path reaches
 * OpenDoors, where opening_ lets the first caller win. isPlayingAnimation spans the whole run and
 * keeps a second one out, while windowReady_ decides at the end whether the caller's onGivenUp_
 * runs. ScreenTransitionTemplate builds the doors and the markers they slide between.
 */
#include "economy/home/ScreenTransition.h"

#include "economy/home/HomeServices.h"
#include "engine/render/Painter.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/kit/Layout.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {
constexpr int kDoorSortingOrder = 900;  // above every window, below the start-up overlay
// Frames the shut doors wait at most for the new window's pictures, which are made while they hide it.
constexpr int kPictureFrames = 30;
}  // namespace

void ScreenTransition::Awake() {
    Instance = this;
}

void ScreenTransition::OnDestroy() {
    // Clears the shared reference only if it still points here, so that a newer transition keeps
    // its place.
    if (Instance.Get() == this) Instance.Reset();
}

void ScreenTransition::Close(engine::Ref<engine::Object> door, engine::Ref<engine::Object> marker,
                             std::function<void()> done) {
    // A missing door or marker counts as a finished slide: done runs at once, so the sequence
    // cannot stall.
    if (!door || !marker) {
        if (done) done();
        return;
    }
    engine::Tween::Kill(door);
    auto tween = engine::tween::LocalMoveX(door, marker->Rect().LocalPosition().x, transitionTime);
    if (done) tween.OnComplete(std::move(done));
}

void ScreenTransition::OpenScreen(Window screen, std::function<void()> onGivenUp) {
    if (isPlayingAnimation) return;
    isPlayingAnimation = true;
    onGivenUp_ = std::move(onGivenUp);
    opening_ = false;
    windowReady_ = false;
    HomeServices::PlaySfx(HomeServices::Sfx::DoorOpen);
    if (canvas) canvas->SetActive(true);
    screenToOpen = screen;
    Close(doorLeftTransfrom, doorLeftToPos, {});
    // Both doors take transitionTime, so only the right one carries the next step; on both,
    // DoorsClosed would run twice.
    Close(doorRightTransfrom, doorRightToPos, [self = engine::Ref<ScreenTransition>(this)] {
        if (self) self->DoorsClosed();
    });
}

void ScreenTransition::DoorsClosed() {
    auto manager = ScreenManager::Instance;
    if (!manager) {
        OpenDoors();
        return;
    }
    manager->ChangeScreen(screenToOpen, ScreenType::Replace, false, [self = engine::Ref<ScreenTransition>(this)] {
        if (!self) return;
        // Set before the wait for the pictures, because it also tells the end of OpenDoors that
        // the window did arrive. If this callback runs inside ChangeScreen, the check below is
        // skipped.
        self->windowReady_ = true;
        self->watch_ = self->StartRoutine(self->OpenOnceDrawn());
    });
    // A refused request changes no key; a failed load puts them back. Either way the doors open again.
    if (!windowReady_ && !opening_) {
        if (manager->GetCurrentScreen() != screenToOpen)
            OpenDoors();
        else
            watch_ = StartRoutine(WatchForFailedLoad());
    }
}

engine::Routine ScreenTransition::WatchForFailedLoad() {
    while (!opening_) {
        co_await engine::NextFrame{};
        auto manager = ScreenManager::Instance;
        // opening_ is tested again because the doors may have started to open during the awaited
        // frame. A window manager that has gone counts as a failed load.
        if (!opening_ && (!manager || manager->GetCurrentScreen() != screenToOpen)) OpenDoors();
    }
}

engine::Routine ScreenTransition::OpenOnceDrawn() {
    // The window is drawn behind the doors in the frame it was built; they open on it whole.
    for (int frame = 0; frame < kPictureFrames; ++frame) {
        // Waits at least one frame before asking about pictures, and at most 30; after that the
        // doors open even if some are still missing.
        co_await engine::NextFrame{};
        if (!engine::render::Painter::Current().PicturesMissing()) break;
    }
    OpenDoors();
}

void ScreenTransition::OpenDoors() {
    if (opening_) return;
    opening_ = true;
    if (watch_.value) StopRoutine(watch_);
    watch_ = {};
    HomeServices::PlaySfx(HomeServices::Sfx::DoorClose);
    Close(doorLeftTransfrom, doorLeftStartPos, {});
    Close(doorRightTransfrom, doorRightStartPos, [self = engine::Ref<ScreenTransition>(this)] {
        if (!self) return;
        if (self->canvas) self->canvas->SetActive(false);
        // The flag is cleared and the callback moved out before it runs, so the callback may
        // itself call OpenScreen and store a new one.
        self->isPlayingAnimation = false;
        auto givenUp = std::move(self->onGivenUp_);
        self->onGivenUp_ = {};
        if (!self->windowReady_ && givenUp) givenUp();
    });
}

engine::Ref<ScreenTransition> ScreenTransition::Ensure() {
    if (Instance) return Instance;
    auto parent = ScreenManager::GetCanvasTransform();
    return ScreenTransitionTemplate(parent);
}

engine::Ref<ScreenTransition> ScreenTransitionTemplate(engine::Ref<engine::Object> parent) {
    engine::Construction building;
    auto root = engine::Object::Create("ScreenTransition", parent);
    root->Rect().Stretch();
    auto transition = root->Add<ScreenTransition>();

    auto layer = engine::Object::Create("DoorCanvas", root);
    layer->Rect().Stretch();
    auto canvas = layer->Add<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kDoorSortingOrder;
    // Swallows every tap while the doors move, so nothing beneath can start a second change.
    auto blocker = layer->Add<engine::ui::Image>();
    blocker->color = {0, 0, 0, 0};
    transition->canvas = layer;

    const engine::Vec2 canvasSize = engine::RectTransform::CanvasSize;
    const float half = canvasSize.x / 2;
    auto door = [&](const char* name, const char* picture, float openX, float closedX) {
        // On a canvas 1000 wide, half is 500: the left door is centred at -750 when open, covering
        // -1000 to -500, and at -250 when closed, covering -500 to 0.
        auto object = kit::Place(layer, name, {openX, 0}, {half, canvasSize.y});
        auto image = object->Add<engine::ui::Image>();
        image->picture = std::string("art/doors/") + picture + ".svg";
        image->preserveAspect = false;
        // The markers share the doors' parent, which is why Close can use a marker's local x
        // directly as the door's goal.
        auto open = kit::Place(layer, std::string(name) + "Open", {openX, 0}, {1, 1});
        auto closed = kit::Place(layer, std::string(name) + "Closed", {closedX, 0}, {1, 1});
        return std::tuple{object, open, closed};
    };
    // Open, each door waits just beyond its edge of the screen; closed, the two meet in the middle.
    auto [left, leftOpen, leftClosed] = door("doorLeft", "door_left", -half - half / 2, -half / 2);
    auto [right, rightOpen, rightClosed] = door("doorRight", "door_right", half + half / 2, half / 2);
    transition->doorLeftTransfrom = left;
    transition->doorRightTransfrom = right;
    transition->doorLeftStartPos = leftOpen;
    transition->doorRightStartPos = rightOpen;
    transition->doorLeftToPos = leftClosed;
    transition->doorRightToPos = rightClosed;
    layer->SetActive(false);
    return transition;
}

}  // namespace Quillon
