/*
 * Checks a button that delays its click handlers until a short scale bounce has ended, and stays
 * locked meanwhile. The tests send clicks straight to the button, step frames and interrupt the
 * bounce in several ways: by a second tap, by switching the button off, by killing its tween and
 * by hiding it. In each case the count of clicks, the scale and the interactable state must agree.
 * The last test covers the grey look of a kit button that is switched off.
 */
#include "framework/widgets/QuillonButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/kit/Kit.h"
#include "framework/widgets/WidgetFixture.h"

namespace Quillon::testing {
namespace {

using UI::Component::QuillonButton;

class QuillonButtonTest : public WidgetFixture {
protected:
    // The base set-up has to come first, since Box places its object on the canvas made there.
    void SetUp() override {
        WidgetFixture::SetUp();
        auto object = Box("Button");
        object->Add<engine::ui::Image>();
        button = object->Add<QuillonButton>();
        button->onClick.Add([this] { ++clicks; });
        Frames(1);
    }
    void Click() {
        engine::ui::PointerEvent event;
        button->OnPointerClick(event);
    }

    engine::Ref<QuillonButton> button;
    int clicks = 0;
};

TEST_F(QuillonButtonTest, ClickHandlersRunAfterTheBounceAndTapsDuringItAreIgnored) {
    EXPECT_EQ(button->transition, engine::ui::Selectable::Transition::None);
    Click();
    EXPECT_EQ(clicks, 0);
    Seconds(0.1);
    EXPECT_GT(button->Rect().LocalScale().x, 1.02f);
    // Lands 6 frames into the bounce. The total of one click further down shows that this tap is
    // dropped, not queued.
    Click();
    Seconds(0.12);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button->Rect().LocalScale().x, 1, 1e-4);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(QuillonButtonTest, WithoutTheBounceHandlersRunAtOnce) {
    button->clickAnimate = false;
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(QuillonButtonTest, AButtonSwitchedOffDuringTheBounceStaysOffAndDoesNotClick) {
    Click();
    Seconds(0.05);
    // The end of the bounce normally makes the button interactable again; a choice made by the
    // game meanwhile has to win over that.
    button->SetInteractable(false);
    Seconds(0.3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
    button->SetInteractable(true);
    // Going from 0 to 1 shows both that the abandoned bounce left no lock behind and that its
    // click does not arrive late.
    Click();
    Seconds(0.3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QuillonButtonTest, ABounceCutShortLeavesTheButtonReadyAtItsScale) {
    Click();
    Seconds(0.05);
    // Killing the tween skips its normal end, so the lock and the scale have to be restored on
    // this path too, and at once: no frame runs before the checks.
    engine::Tween::Kill(button->GetObjectRef());
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FLOAT_EQ(button->Rect().LocalScale().x, 1);
    Seconds(0.3);
    EXPECT_EQ(clicks, 0);

    Click();
    button->GetObject().SetActive(false);  // hidden mid-bounce
    button->GetObject().SetActive(true);
    EXPECT_TRUE(button->IsInteractable());
    // The count of 1 belongs to this click alone; the one whose bounce was hidden is lost.
    Click();
    Seconds(0.3);
    EXPECT_EQ(clicks, 1);
}

// A kit button switched off turns grey, so it does not look tappable; a picture the game greyed itself
// stays grey once the button is on again, and a window's fade, which blocks every button, greys nothing.
TEST_F(QuillonButtonTest, AKitButtonSwitchedOffTurnsGreyUntilSwitchedOn) {
    auto kitButton = kit::Button(canvas, {.name = "play", .label = "Play", .icon = kit::art::Icon("play")});
    auto images = kitButton->GetObject().GetAllInChildren<engine::ui::Image>(true);
    ASSERT_EQ(images.size(), 2u);  // the plate and the icon
    // Adds up the flags as 0 or 1, so 2 means that plate and icon are both grey.
    auto greyed = [&] {
        int count = 0;
        for (auto& image : images)
            count += image->greyscale;
        return count;
    };
    Frames(1);
    EXPECT_EQ(greyed(), 0);

    kitButton->GetObject().Add<engine::ui::CanvasGroup>()->interactable = false;
    Frames(1);
    EXPECT_EQ(greyed(), 0);
    kitButton->GetObject().Get<engine::ui::CanvasGroup>()->interactable = true;

    // Set before the button goes off, so the button must remember each picture's earlier state: on
    // again, the plate returns to colour and the icon does not.
    images[1]->greyscale = true;  // the game's own lock on the icon
    kitButton->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(greyed(), 2);
    kitButton->SetInteractable(true);
    Frames(1);
    EXPECT_FALSE(images[0]->greyscale);
    EXPECT_TRUE(images[1]->greyscale);

    // A plain game button keeps its look either way.
    button->SetInteractable(false);
    Frames(1);
    EXPECT_FALSE(button->GetObject().Get<engine::ui::Image>()->greyscale);
}

}  // namespace
}  // namespace Quillon::testing
