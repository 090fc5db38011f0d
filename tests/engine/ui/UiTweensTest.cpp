/*
 * Starts tweens on real widgets, runs the world for a counted number of frames and compares the
 * values part-way and at the end. Each check depends on the sum of the frames run before it.
 */
#include "engine/ui/UiTweens.h"

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

using UiTweens = UiFixture;

TEST_F(UiTweens, FadesFillsAndValuesReachTheirEnds) {
    auto box = Panel(root, "box", {0, 0, 100, 100});
    auto image = box->Get<Image>();
    auto group = box->Add<CanvasGroup>();
    auto slider = box->Add<Slider>();
    slider->SetRange(0, 10);
    std::vector<float> heard;
    slider->onValueChanged.Add([&](float v) { heard.push_back(v); });
    Fade(Ref<Graphic>(image), 0, 0.5f);
    Fade(group, 0.25f, 0.5f);
    FillTo(image, 0.5f, 0.5f);
    ColorTo(Ref<Graphic>(image), {1, 0, 0, 1}, 1);
    ValueTo(slider, 10, 0.5f);
    // After 15 frames the half-second tweens must still be under way and after 45 they must be
    // done; the one-second colour tween is checked after 75.
    World::RunFrames(15);
    EXPECT_GT(group->alpha, 0.25f);
    EXPECT_LT(group->alpha, 1);
    World::RunFrames(30);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // More than five reports mean that the slider moved in steps and did not jump to 10.
    EXPECT_GT(heard.size(), 5u);
    EXPECT_FLOAT_EQ(heard.back(), 10);
    World::RunFrames(30);
    // The colour tween started after the fade and writes alpha too: the later one writes last.
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
}

TEST_F(UiTweens, CountersAndTypedTextEndOnTheirText) {
    auto box = Box(root, "box", {0, 0, 400, 100});
    auto label = box->Add<Label>();
    std::vector<std::string> shown;
    CountTo(label, 0, 240, 1).OnUpdate([&] { shown.push_back(label->Text()); });
    World::RunFrames(70);
    EXPECT_EQ(label->Text(), "240");
    EXPECT_NE(shown.front(), "240");
    auto typed = Box(root, "typed", {0, 0, 400, 100})->Add<Label>();
    TypeText(typed, " March 5 Completed", 0.5f);
    World::RunFrames(15);
    EXPECT_GT(typed->Text().size(), 0u);
    EXPECT_LT(typed->Text().size(), std::string(" March 5 Completed").size());
    World::RunFrames(30);
    EXPECT_EQ(typed->Text(), " March 5 Completed");
    // The tween ends with its label.
    CountTo(label, 0, 5, 1);
    Object::Destroy(box);
    // These frames run past the tween's one second, so that an update aimed at the destroyed label
    // would happen here.
    World::RunFrames(70);
}

}  // namespace
}  // namespace engine::ui
