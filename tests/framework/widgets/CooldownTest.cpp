/*
 * Exercises three components that make buttons unresponsive after a click and give them back
 * later. Each test presses a button, steps the frame loop by hand and reads the button's state on
 * both sides of the interval. Two of them also switch the component off, or hide its object,
 * midway to see what is left behind.
 */
#include "framework/widgets/ButtonCooldown.h"
#include "framework/widgets/DependentButtonsCooldown.h"
#include "framework/widgets/WidgetFixture.h"

#include "engine/ui/Image.h"

namespace Quillon::testing {
namespace {

class CooldownTest : public WidgetFixture {
protected:
    engine::Ref<engine::ui::Button> MakeButton(std::string name) {
        auto object = Box(std::move(name));
        object->Add<engine::ui::Image>();
        return object->Add<engine::ui::Button>();
    }
};

TEST_F(CooldownTest, AClickCoolsTheButtonAndHidingItEndsTheCooldownForGood) {
    auto button = MakeButton("Button");
    auto cooldown = button->GetObject().Add<ButtonCooldown>();
    Frames(1);
    button->Press();
    EXPECT_FALSE(button->Interactable());
    Seconds(1.1);
    EXPECT_TRUE(button->Interactable());

    button->Press();
    // Switching the component off in mid-cooldown gives the button back at once, without waiting
    // for the interval.
    cooldown->SetEnabled(false);
    EXPECT_TRUE(button->Interactable());
    cooldown->SetEnabled(true);
    button->SetInteractable(false);  // the game's own choice, later
    // 90 frames, more than the 66 that were enough above, so a re-enable still pending from the
    // second press would have shown by now.
    Seconds(1.5);
    EXPECT_FALSE(button->Interactable());  // the cancelled re-enable never came
}

TEST_F(CooldownTest, ATileCooldownAlsoDropsTheTintWhileItCools) {
    auto button = MakeButton("Tile");
    button->GetObject().Add<CustomTileCooldown>();
    Frames(1);
    button->Press();
    EXPECT_EQ(button->transition, engine::ui::Selectable::Transition::None);
    Seconds(0.15);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(button->transition, engine::ui::Selectable::Transition::ColorTint);
}

TEST_F(CooldownTest, AClickInAGroupSwitchesTheOthersOffForTheInterval) {
    auto holder = Box("Group");
    auto group = holder->Add<DependentButtonsCooldown>();
    std::vector<engine::Ref<engine::ui::Button>> buttons{MakeButton("A"), MakeButton("B"), MakeButton("C")};
    group->buttons = buttons;
    // The list was filled after the component was added, so the group has to become active once
    // more to see these buttons.
    group->SetEnabled(false);
    group->SetEnabled(true);  // handlers are added as the group becomes active
    Frames(1);

    buttons[0]->Press();
    EXPECT_TRUE(buttons[0]->Enabled());
    EXPECT_FALSE(buttons[1]->Enabled());
    EXPECT_FALSE(buttons[2]->Enabled());
    int pressedB = 0;
    buttons[1]->onClick.Add([&] { ++pressedB; });
    buttons[1]->Press();
    EXPECT_EQ(pressedB, 0);
    Seconds(1.05);
    EXPECT_TRUE(buttons[1]->Enabled());
    EXPECT_TRUE(buttons[2]->Enabled());

    buttons[2]->Press();
    // C's press has just switched A and B off; hiding the group has to bring them back at once.
    holder->SetActive(false);
    for (auto& button : buttons)
        EXPECT_TRUE(button->Enabled());
    buttons[2]->Press();  // its handler went with the group
    EXPECT_TRUE(buttons[0]->Enabled());
}

}  // namespace
}  // namespace Quillon::testing
