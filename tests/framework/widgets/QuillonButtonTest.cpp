#include "framework/widgets/QuillonButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/widgets/WidgetFixture.h"

namespace Quillon::testing {
namespace {

using UI::Component::QuillonButton;

class QuillonButtonTest : public WidgetFixture {
protected:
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
    button->SetInteractable(false);
    Seconds(0.3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
    button->SetInteractable(true);
    Click();
    Seconds(0.3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(QuillonButtonTest, ABounceCutShortLeavesTheButtonReadyAtItsScale) {
    Click();
    Seconds(0.05);
    engine::Tween::Kill(button->GetObjectRef());
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FLOAT_EQ(button->Rect().LocalScale().x, 1);
    Seconds(0.3);
    EXPECT_EQ(clicks, 0);

    Click();
    button->GetObject().SetActive(false);  // hidden mid-bounce
    button->GetObject().SetActive(true);
    EXPECT_TRUE(button->IsInteractable());
    Click();
    Seconds(0.3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Quillon::testing
