/*
 * Finds out which object a pointer position reaches. The fixture's Hit gives the name of the
 * topmost object at a canvas point, and the tests expect an empty name where nothing catches it.
 * Panels overlap on purpose, so that a wrong rule shows up as another panel's name. The last test
 * works without the fixture and checks that a world reset also clears the canvas layers used for
 * raycasts.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

using HitTest = UiFixture;

TEST_F(HitTest, SeeThroughCatchesButScaledToNothingAndInactiveDoNot) {
    // This backdrop lies under the other panels, so a point that passes through one of them
    // reports "back" instead of an empty name.
    Panel(root, "back", {0, 0, 1170, 2532});
    auto clear = Panel(root, "clear", {100, 100, 200, 200});
    clear->Get<Image>()->SetAlpha(0);
    auto flat = Panel(root, "flat", {400, 100, 200, 200});
    flat->Rect().SetLocalScale({0, 1});
    auto off = Panel(root, "off", {700, 100, 200, 200});
    off->SetActive(false);
    auto ghost = Panel(root, "ghost", {100, 400, 200, 200});
    ghost->Get<Image>()->raycastTarget = false;
    auto disabled = Panel(root, "disabled", {400, 400, 200, 200});
    disabled->Get<Image>()->SetEnabled(false);

    EXPECT_EQ(Hit({200, 200}), "clear");
    EXPECT_EQ(Hit({500, 200}), "back");
    EXPECT_EQ(Hit({800, 200}), "back");
    EXPECT_EQ(Hit({200, 500}), "back");
    EXPECT_EQ(Hit({500, 500}), "back");
    EXPECT_EQ(Hit({1169, 2531}), "back");
}

TEST_F(HitTest, LaterSiblingsAndChildrenLieOnTop) {
    auto first = Panel(root, "first", {0, 0, 500, 500});
    Panel(first, "child", {100, 100, 100, 100});
    Panel(root, "second", {300, 300, 500, 500});
    EXPECT_EQ(Hit({150, 150}), "child");
    EXPECT_EQ(Hit({50, 50}), "first");
    EXPECT_EQ(Hit({400, 400}), "second");
    // Reordering moves the whole subtree: "first" now lies above "second" where they overlap, from
    // 300 to 500.
    first->SetAsLastSibling();
    EXPECT_EQ(Hit({400, 400}), "first");
    // The list runs from front to back: "child", then "first". "second" starts at 300 and is not
    // under this point.
    auto all = EventSystem::RaycastAll({150, 150});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Name(), "first");
}

TEST_F(HitTest, GroupsThatDoNotBlockLetThePointerThrough) {
    Panel(root, "below", {0, 0, 500, 500});
    auto over = Panel(root, "over", {0, 0, 500, 500});
    auto inner = Panel(over, "inner", {100, 100, 100, 100});
    auto group = over->Add<CanvasGroup>();
    // The group also covers its descendants, so at (150, 150) both "inner" and "over" let the
    // pointer through.
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit({150, 150}), "below");
    EXPECT_EQ(Hit({400, 400}), "below");
    // A group of its own that ignores the ones above blocks again.
    auto own = inner->Add<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(Hit({150, 150}), "inner");
    group->blocksRaycasts = true;
    group->alpha = 0;  // invisible still catches
    EXPECT_EQ(Hit({400, 400}), "over");
}

TEST_F(HitTest, SortingOverrideAndMasksDecideWhatIsReached) {
    auto raised = Panel(root, "raised", {0, 0, 500, 500});
    auto raisedCanvas = raised->Add<Canvas>();
    raisedCanvas->overrideSorting = true;
    raisedCanvas->sortingOrder = 5;
    Panel(root, "later", {0, 0, 500, 500});
    EXPECT_EQ(Hit({100, 100}), "raised");
    // Below the root canvas's order, so the ordinary sibling "later" wins although both cover the
    // same area.
    raisedCanvas->sortingOrder = -1;
    EXPECT_EQ(Hit({100, 100}), "later");

    auto viewport = Box(root, "viewport", {600, 0, 300, 300});
    viewport->Add<RectMask>();
    // The content spans y from -500 to 500, but the mask shows only 0 to 300. At (700, 400) the
    // point is inside the content and outside the mask, and the viewport itself has no graphic to
    // catch it.
    Panel(viewport, "content", {0, -500, 300, 1000});
    EXPECT_EQ(Hit({700, 100}), "content");
    EXPECT_EQ(Hit({700, 400}), "");
}

// A round button: only the disc catches the pointer.
class Disc : public Image {
public:
    // Receives the point in the object's own space and compares its distance from the centre with
    // half the width. For the 200-unit disc below, (195, 100) is 95 away and hits, while (5, 5) is
    // about 134 away and misses although it lies inside the rectangle.
    bool IsRaycastLocationValid(Vec2 local) const override {
        engine::Rect r = LocalRect();
        Vec2 d = local - r.Center();
        return d.Length() < r.width / 2;
    }
};

TEST_F(HitTest, CustomHitTestNarrowsTheArea) {
    auto disc = Box(root, "disc", {0, 0, 200, 200});
    disc->Add<Disc>();
    EXPECT_EQ(Hit({100, 100}), "disc");
    EXPECT_EQ(Hit({5, 5}), "");
    EXPECT_EQ(Hit({195, 100}), "disc");
}

TEST_F(HitTest, RotatedAndScaledRectanglesAreTestedInTheirOwnSpace) {
    auto bar = Box(root, "bar", {500, 500, 400, 40});
    bar->Rect().SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, the position names the centre: 500 + 400 / 2 = 700 and 500 +
    // 40 / 2 = 520. Rotation and scale then leave that point in place.
    bar->Rect().SetAnchoredPosition({700, 520});
    bar->Add<Image>();
    // Upright, the bar covers x from 680 to 720 and y from 320 to 720, so (700, 680) is inside and
    // (850, 520) is not.
    bar->Rect().SetLocalRotation(90);
    EXPECT_EQ(Hit({700, 680}), "bar");
    EXPECT_EQ(Hit({850, 520}), "");
    bar->Rect().SetLocalRotation(0);
    EXPECT_EQ(Hit({850, 520}), "bar");
    // Half the length shrinks from 200 to 100, so the bar now ends at x = 800, between the two
    // points tested.
    bar->Rect().SetLocalScale(0.5f);
    EXPECT_EQ(Hit({850, 520}), "");
    EXPECT_EQ(Hit({790, 520}), "bar");
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST(CanvasLayers, AWorldResetLeavesNoLayerBehind) {
    World::Reset();
    auto canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    auto popupLayer = Object::Create("Layer", canvas);
    auto layer = popupLayer->Add<Canvas>();
    layer->overrideSorting = true;
    World::RunFrames(1);
    // Two layers: the plain root canvas and the child that overrides sorting.
    EXPECT_EQ(Canvas::Layers().size(), 2u);
    // A reset frees the canvases without their disable hooks; the layers must not be read afterwards.
    World::Reset();
    EXPECT_TRUE(Canvas::Layers().empty());
    EXPECT_FALSE(EventSystem::Raycast({10, 10}));
}

}  // namespace
}  // namespace engine::ui
