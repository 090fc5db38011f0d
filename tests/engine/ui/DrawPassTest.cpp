/*
 * Records the UI tree into a draw list and checks the commands, their order and their geometry.
 * Most checks work on the recorded data through DrawPass::Record, with the fixture's painter
 * passed in. Another test keeps one DrawPass alive across calls to see when it decides to draw
 * again. Label font fitting is checked on the label itself.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {

using Drawing = UiFixture;

// Callers assert the list size first, because EXPECT_LT records a failure without stopping the
// function. std::get throws if the command is of another kind, which fails the test.
const render::TriangleBatch& Batch(const render::DrawList& list, std::size_t i) {
    EXPECT_LT(i, list.Size());
    return std::get<render::TriangleBatch>(list.Commands()[i]);
}

TEST_F(Drawing, DrawsInTreeOrderWithGroupAlphaAndClips) {
    auto back = Panel(root, "back", {0, 0, 100, 100});
    back->Get<Image>()->picture = "ui/panel.svg";
    auto view = Box(root, "view", {200, 200, 300, 300});
    view->Add<RectMask>();
    auto faded = Panel(view, "faded", {0, 0, 50, 50});
    faded->Get<Image>()->color = {1, 0, 0, 0.8f};
    view->Add<CanvasGroup>()->alpha = 0.5f;
    auto gone = Panel(root, "gone", {0, 0, 10, 10});
    gone->Add<CanvasGroup>()->alpha = 0;

    render::DrawList list;
    DrawPass::Record(list, painter);
    // The four commands are the back panel, a clip push, the faded panel and a clip pop. The view
    // has no image and adds just its clip; the panel with alpha 0 adds nothing.
    ASSERT_EQ(list.Size(), 4u);
    EXPECT_EQ(Batch(list, 0).picture, "ui/panel.svg");
    EXPECT_EQ(Batch(list, 0).pictureSize, (Vec2{100, 100}));
    EXPECT_EQ(std::get<render::PushClipCommand>(list.Commands()[1]).rect, (engine::Rect{200, 200, 300, 300}));
    const auto& red = Batch(list, 2);
    EXPECT_EQ(red.vertices[0].position, (Vec2{200, 200}));
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(red.vertices[0].color.a, 0.4f);
    EXPECT_TRUE(std::holds_alternative<render::PopClipCommand>(list.Commands()[3]));
}

TEST_F(Drawing, LabelsDrawScaledRunsWithTheirOutline) {
    auto title = Box(root, "title", {100, 100, 400, 100});
    title->Rect().SetLocalScale(2);
    auto label = title->Add<Label>();
    // The colour change splits the text into two runs, with the markup itself removed.
    label->SetText("Hi <color=#ff0000>there</color>");
    label->outlineWidth = 3;
    label->align = Align::LowerLeft;
    render::DrawList list;
    DrawPass::Record(list, painter);
    ASSERT_EQ(list.Size(), 2u);
    const auto& first = std::get<render::TextRun>(list.Commands()[0]);
    const auto& second = std::get<render::TextRun>(list.Commands()[1]);
    EXPECT_EQ(first.text, "Hi ");
    // The object's scale of 2 is already applied to font size, outline and offsets in the recorded
    // run.
    EXPECT_FLOAT_EQ(first.font.size, 80);
    EXPECT_FLOAT_EQ(first.outlineWidth, 6);
    EXPECT_EQ(first.origin, (Vec2{100, 100 + 2 * (48 - 4 - 32)}));
    EXPECT_EQ(second.text, "there");
    EXPECT_EQ(second.color, (Color{1, 0, 0, 1}));
    // The second run starts where the first ends: "Hi " takes 60 units before scaling, which puts
    // it at 220.
    EXPECT_FLOAT_EQ(second.origin.x, 100 + 2 * 60);
}

TEST_F(Drawing, OnlyAChangedFrameIsDrawn) {
    auto box = Panel(root, "box", {0, 0, 100, 100});
    DrawPass pass;
    EXPECT_TRUE(pass.DrawIfChanged(painter));
    EXPECT_FALSE(pass.DrawIfChanged(painter));
    box->Get<Image>()->SetAlpha(0.5f);
    EXPECT_TRUE(pass.DrawIfChanged(painter));
    box->Rect().SetAnchoredPosition({10, 0});
    EXPECT_TRUE(pass.DrawIfChanged(painter));
    EXPECT_FALSE(pass.DrawIfChanged(painter));
    // Forces a draw although nothing in the tree has changed.
    pass.Invalidate();
    EXPECT_TRUE(pass.DrawIfChanged(painter));
    // One frame for each call that returned true.
    EXPECT_EQ(painter.FramesDrawn(), 4);
    EXPECT_EQ(painter.LastFrame(), pass.LastDrawn());
}

TEST_F(Drawing, ShrinkToFitFollowsTheRectangle) {
    auto box = Box(root, "box", {0, 0, 300, 100});
    auto label = box->Add<Label>();
    label->SetText("abcdefghij");
    label->fontSize = 80;
    label->wrap = false;
    label->shrinkToFit = true;
    label->minFontSize = 20;
    // Ten characters fill 300 units at size 60, or 30 each, so at 80 they would need 400. The
    // result stays above the minimum of 20.
    EXPECT_FLOAT_EQ(label->UsedFontSize(), 60);
    // With 1000 units available the full 80 fits again, so the size has to be worked out anew
    // after the rectangle changes.
    box->Rect().SetSizeDelta({1000, 100});
    EXPECT_FLOAT_EQ(label->UsedFontSize(), 80);
}

}  // namespace
}  // namespace engine::ui
