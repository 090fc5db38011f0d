/*
 * Tests layout components on real objects, from child settings to final world rectangles. Some
 * tests call ApplyLayout themselves, while others change a text and rely on the next rectangle
 * read to bring the layout up to date. Positions are measured from the lower left, so rows that
 * fill from the top have falling y values.
 */
#include "UiFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

using LayoutGroups = UiFixture;

TEST_F(LayoutGroups, HorizontalGroupPlacesChildrenInsideItsPadding) {
    auto row = Box(root, "row", {100, 100, 600, 200});
    auto group = row->Add<HorizontalLayoutGroup>();
    // The first two values pad the sides and the last two the top and bottom. The inner height is
    // 200 - 40 = 160 with its middle at y = 200, so "a" starts at 175 and "b" at 150; b's x is 110
    // + 100 + 5 = 215.
    group->padding = {10, 10, 20, 20};
    group->spacing = 5;
    group->childAlignment = Align::MiddleLeft;
    auto a = Box(row, "a", {0, 0, 100, 50});
    auto b = Box(row, "b", {0, 0, 200, 100});
    auto skipped = Box(row, "skipped", {0, 0, 50, 50});
    // An ignored child takes neither room nor spacing, and nor does the inactive one below; the
    // preferred width counts only "a" and "b".
    skipped->Add<LayoutElement>()->ignoreLayout = true;
    auto hidden = Box(row, "hidden", {0, 0, 50, 50});
    hidden->SetActive(false);
    group->ApplyLayout();
    EXPECT_EQ(a->Rect().WorldRect(), (engine::Rect{110, 175, 100, 50}));
    EXPECT_EQ(b->Rect().WorldRect(), (engine::Rect{215, 150, 200, 100}));
    EXPECT_EQ(group->PreferredSize(), (Vec2{10 + 100 + 5 + 200 + 10, 20 + 100 + 20}));
}

TEST_F(LayoutGroups, VerticalGroupWithASizeFitterGrowsWithItsContent) {
    auto column = Box(root, "column", {0, 0, 400, 10});
    auto group = column->Add<VerticalLayoutGroup>();
    group->spacing = 10;
    group->controlChildWidth = true;
    group->childForceExpandWidth = true;
    auto fitter = column->Add<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        auto row = Box(column, "row" + std::to_string(i), {0, 0, 10, 100});
        row->Add<LayoutElement>()->preferredHeight = 100;
    }
    // The fitter goes first because it sets the height the rows are placed in: 3 * 100 + 2 * 10 =
    // 320. The first row then starts at 320 - 100 = 220.
    fitter->ApplyLayout();
    group->ApplyLayout();
    EXPECT_FLOAT_EQ(column->Rect().Size().y, 320);
    EXPECT_EQ(column->Child(0)->Rect().WorldRect(), (engine::Rect{0, 220, 400, 100}));
    EXPECT_EQ(column->Child(2)->Rect().WorldRect(), (engine::Rect{0, 0, 400, 100}));
}

TEST_F(LayoutGroups, ReadingARectangleRunsThePendingLayout) {
    // A badge that fits its label, in a row: changing the text moves the badge's neighbour at the next read.
    auto row = Box(root, "row", {0, 0, 1000, 100});
    auto group = row->Add<HorizontalLayoutGroup>();
    // This lets the row give the badge its label's preferred width: two glyphs of 20 make 40, and
    // five make 100, which pushes the icon from 50 to 110.
    group->controlChildWidth = true;
    group->spacing = 10;
    auto badge = Box(row, "badge", {0, 0, 10, 100});
    auto label = badge->Add<Label>();
    label->wrap = false;
    label->SetText("12");
    auto icon = Box(row, "icon", {0, 0, 100, 100});
    icon->Add<LayoutElement>()->preferredWidth = 100;
    EXPECT_FLOAT_EQ(icon->Rect().WorldRect().x, 40 + 10);
    label->SetText("12345");
    EXPECT_FLOAT_EQ(badge->Rect().Size().x, 100);
    EXPECT_FLOAT_EQ(icon->Rect().WorldRect().x, 100 + 10);
}

TEST_F(LayoutGroups, GridWrapsIntoRowsAndLabelsAskForTheirText) {
    auto grid = Box(root, "grid", {0, 0, 330, 500});
    auto layout = grid->Add<GridLayoutGroup>();
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 330 available, so the fourth cell wraps.
    // Its y is 380 - 10 - 120 = 250.
    layout->cellSize = {100, 120};
    layout->spacing = {10, 10};
    for (int i = 0; i < 4; ++i)
        Box(grid, "cell" + std::to_string(i), {0, 0, 1, 1});
    layout->ApplyLayout();
    EXPECT_EQ(grid->Child(2)->Rect().WorldRect(), (engine::Rect{220, 380, 100, 120}));
    EXPECT_EQ(grid->Child(3)->Rect().WorldRect(), (engine::Rect{0, 250, 100, 120}));

    auto tag = Box(root, "tag", {0, 0, 10, 10});
    auto label = tag->Add<Label>();
    label->SetText("Coins");  // five glyphs of 20 at size 40
    // Without wrapping, the preferred width follows the text and not the tag's width of 10.
    label->wrap = false;
    EXPECT_EQ(LayoutOf(*tag).preferred, (Vec2{100, 48}));
}

}  // namespace
}  // namespace engine::ui
