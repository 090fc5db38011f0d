#include "UiFixture.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SnapScrollView.h"

namespace engine::ui {
namespace {

constexpr float Frame = 1.0f / 60;

class Scrolling : public UiFixture {
protected:
    // A 500 x 500 viewport at (100, 100) over a 500 x 2000 column whose top is at the viewport's top.
    void SetUp() override {
        UiFixture::SetUp();
        auto view = Panel(root, "view", {100, 100, 500, 500});
        view->Add<RectMask>();
        list = Box(view, "content", {0, 500 - 2000, 500, 2000});
        scroll = view->Add<ScrollRect>();
        scroll->content = list;
        scroll->horizontal = false;
        StartAll();
    }
    float Top() const { return list->Rect().AnchoredPosition().y + 2000; }  // content top above the view's bottom
    // Drags from `from` by `by` in `frames` frames, stepping the view as the frame loop would.
    void Drag(Vec2 from, Vec2 by, int frames) {
        auto& events = EventSystem::Current();
        events.PointerDown(from);
        for (int i = 1; i <= frames; ++i) {
            events.PointerMove(from + by * (static_cast<float>(i) / frames));
            scroll->Step(Frame);
        }
        events.PointerUp(from + by);
    }
    Ref<Object> list;
    Ref<ScrollRect> scroll;
};

TEST_F(Scrolling, AFlickCoastsOnAndSlowsToAStop) {
    Drag({300, 200}, {0, 300}, 10);  // 300 up in a sixth of a second
    float released = Top();
    EXPECT_NEAR(released, 770, 1);  // the content follows from where the drag began, 30 up
    float speed = scroll->Velocity().y;
    EXPECT_GT(speed, 500);
    float last = released;
    float lastStep = 1e9f;
    for (int i = 0; i < 600 && scroll->Velocity().y != 0; ++i) {
        scroll->Step(Frame);
        float step = Top() - last;
        EXPECT_GE(step, 0);
        EXPECT_LE(step, lastStep + 1e-3f);
        lastStep = step;
        last = Top();
    }
    EXPECT_EQ(scroll->Velocity().y, 0);
    EXPECT_GT(Top(), released + 100);
}

TEST_F(Scrolling, PulledPastTheEndItGivesAndSpringsBack) {
    Drag({300, 400}, {0, -300}, 10);  // pulling the top down, away from the view's top
    float shown = Top();
    EXPECT_LT(shown, 500);
    EXPECT_GT(shown, 500 - 300);  // follows the finger only part of the way
    for (int i = 0; i < 120; ++i)
        scroll->Step(Frame);
    EXPECT_NEAR(Top(), 500, 0.5f);
}

TEST_F(Scrolling, ClampedStopsAtTheEdgeAndTheWheelScrolls) {
    scroll->movementType = ScrollRect::Movement::Clamped;
    Drag({300, 400}, {0, -300}, 10);
    EXPECT_NEAR(Top(), 500, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    EventSystem::Current().Scroll({300, 300}, {0, -2});  // wheel down: shows what lies below
    EXPECT_NEAR(Top(), 500 + 2 * scroll->scrollSensitivity, 0.01f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Top(), 2000, 0.01f);
    EventSystem::Current().Scroll({300, 300}, {0, -5});
    EXPECT_NEAR(Top(), 2000, 0.01f);
}

class Paging : public UiFixture {
protected:
    // Five full-width pages side by side in a 1170-wide view.
    void SetUp() override {
        UiFixture::SetUp();
        auto view = Panel(root, "pager", {0, 0, 1170, 2000});
        view->Add<RectMask>();
        auto strip = Box(view, "pages", {0, 0, 5 * 1170, 2000});
        for (int i = 0; i < 5; ++i)
            Panel(strip, "page" + std::to_string(i), {i * 1170.0f, 0, 1170, 2000});
        pager = view->Add<SnapScrollView>();
        pager->content = strip;
        pager->onSelectionChanged.Add([this](int index, Ref<Object> page) {
            selected.push_back(index);
            EXPECT_EQ(page->Name(), "page" + std::to_string(index));
        });
        StartAll();
    }
    void Settle() {
        for (int i = 0; i < 240 && pager->IsSettling(); ++i)
            pager->Step(Frame);
    }
    void Drag(float dx, int frames) {
        auto& events = EventSystem::Current();
        Vec2 from{600, 1000};
        events.PointerDown(from);
        for (int i = 1; i <= frames; ++i) {
            events.PointerMove(from + Vec2{dx * static_cast<float>(i) / frames, 0});
            pager->Step(Frame);
        }
        // Held still before letting go, so the release carries no speed.
        for (int i = 0; i < 30 && frames > 10; ++i)
            pager->Step(Frame);
        events.PointerUp(from + Vec2{dx, 0});
        Settle();
    }
    Ref<SnapScrollView> pager;
    std::vector<int> selected;
};

TEST_F(Paging, SlowDragsSettleOnTheNearestPage) {
    pager->JumpTo(2);
    EXPECT_NEAR(pager->ScrollPosition(), 2, 1e-4f);
    EXPECT_EQ(selected, (std::vector<int>{2}));  // the first jump reports too
    Drag(-400, 60);                              // a third of a page: back to 2
    EXPECT_EQ(pager->CurrentIndex(), 2);
    EXPECT_NEAR(pager->ScrollPosition(), 2, 1e-3f);
    Drag(-700, 60);  // past half: on to 3
    EXPECT_EQ(pager->CurrentIndex(), 3);
    EXPECT_NEAR(pager->ScrollPosition(), 3, 1e-3f);
    EXPECT_EQ(selected, (std::vector<int>{2, 3}));
}

TEST_F(Paging, AFlickTurnsOnePageAndTheEndsHold) {
    pager->JumpTo(1);
    Drag(150, 3);  // short and quick, to the right: back a page
    EXPECT_EQ(pager->CurrentIndex(), 0);
    Drag(300, 3);
    EXPECT_EQ(pager->CurrentIndex(), 0);
    EXPECT_NEAR(pager->ScrollPosition(), 0, 1e-3f);
    pager->ScrollTo(4);
    Settle();
    EXPECT_NEAR(pager->ScrollPosition(), 4, 1e-3f);
    pager->SetDraggable(false);
    Drag(-700, 60);
    EXPECT_EQ(pager->CurrentIndex(), 4);
    EXPECT_EQ(selected, (std::vector<int>{1, 0, 4}));
}

// Grows the centred item, as a carousel's effect does.
class Grow : public ISnapItemEffect {
public:
    void OnItemUpdated(RectTransform& item, float displacement) override {
        item.SetLocalScale(1.25f - 0.25f * std::abs(displacement));
    }
};

TEST_F(Paging, ItemEffectsHearEveryItemsDistance) {
    pager->itemEffect = std::make_shared<Grow>();
    pager->JumpTo(2);
    auto strip = pager->content;
    EXPECT_FLOAT_EQ(strip->Child(2)->Rect().LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(strip->Child(1)->Rect().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(strip->Child(4)->Rect().LocalScale().x, 1);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// A vertical list that hands mainly sideways drags to the view it sits in.
class VerticalList : public ScrollRect {
public:
    VerticalList() { horizontal = false; }
    void OnBeginDrag(PointerEvent& e) override {
        toParent = std::abs(e.delta.x) > std::abs(e.delta.y);
        if (toParent)
            Hand<IBeginDragHandler>(e, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        else
            ScrollRect::OnBeginDrag(e);
    }
    void OnDrag(PointerEvent& e) override {
        if (toParent)
            Hand<IDragHandler>(e, [&](IDragHandler& h) { h.OnDrag(e); });
        else
            ScrollRect::OnDrag(e);
    }
    void OnEndDrag(PointerEvent& e) override {
        if (toParent)
            Hand<IEndDragHandler>(e, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        else
            ScrollRect::OnEndDrag(e);
        toParent = false;
    }
    bool toParent = false;

private:
    template <class T, class F>
    void Hand(PointerEvent&, F call) {
        ExecuteUpwards<T>(GetObject().Parent().Get(), call);
    }
};

TEST_F(Paging, ANestedListPassesSidewaysSwipesToThePager) {
    auto page = pager->Item(1);
    auto view = Panel(page, "listView", {0, 0, 1170, 2000});
    view->Add<RectMask>();
    auto rows = Box(view, "rows", {0, 2000 - 4000, 1170, 4000});
    auto list = view->Add<VerticalList>();
    list->content = rows;
    StartAll();
    pager->JumpTo(1);
    auto& events = EventSystem::Current();
    // Mostly upwards: the list scrolls, the pager stays.
    events.PointerDown({600, 1000});
    for (int i = 1; i <= 10; ++i) {
        events.PointerMove({600 + 2.0f * i, 1000 + 30.0f * i});
        pager->Step(Frame);
    }
    events.PointerUp({620, 1300});
    Settle();
    EXPECT_NEAR(rows->Rect().AnchoredPosition().y, -2000 + 270, 1);
    EXPECT_EQ(pager->CurrentIndex(), 1);
    // Mostly sideways: the pager turns, the list stays.
    Drag(-700, 60);
    EXPECT_EQ(pager->CurrentIndex(), 2);
    EXPECT_NEAR(rows->Rect().AnchoredPosition().y, -2000 + 270, 1);
}

}  // namespace
}  // namespace engine::ui
