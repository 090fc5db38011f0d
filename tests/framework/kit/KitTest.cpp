/*
 * Builds one popup filled with the kit's controls, then walks its object tree to check touch
 * sizes, font sizes and the existence of picture files. Text contrast is computed from the palette
 * colours alone. The remaining tests press the close button, invoke a handler whose popup has been
 * destroyed, and step the world to watch a progress bar's fill. Objects live in a global world,
 * which the fixture resets on both sides of each test.
 */
#include "framework/kit/Kit.h"

#include "engine/scene/World.h"
#include "framework/windows/PopupBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace Quillon::testing {
namespace {

// Counts the calls that arrive through handlers bound to Back, so a test can tell that the close
// button reached this very component.
class KitPopup : public PopupBase {
public:
    void Back() { ++backs; }
    int backs = 0;
};

// Every builder once, as a busy window would use them.
engine::Ref<KitPopup> BuildEverything(engine::Ref<engine::Object> parent) {
    // The close handler is given as a member pointer before any popup instance exists; the kit
    // binds it to the component it creates, which the close-button test relies on.
    auto popup = kit::Popup<KitPopup>(parent, {.title = "Everything", .close = &KitPopup::Back});
    auto panel = popup->popupPanel;
    for (auto tone : {kit::Tone::Main, kit::Tone::Second, kit::Tone::Leave, kit::Tone::Reward})
        kit::Button(panel, {.label = "Go", .tone = tone, .icon = kit::art::Icon("coins"), .size = {100, 90}});
    kit::IconButton(panel, {.icon = kit::art::Icon("settings"), .size = 80});
    kit::ProgressBar(panel, {.value = 0.5f});
    kit::Slider(panel, {.height = 40});
    kit::ToggleRow(panel, {.label = "Sound", .icon = kit::art::Icon("sound_on")});
    kit::TabButton(panel, {.icon = kit::art::Icon("tab_home"), .label = "Home", .size = {90, 90}});
    kit::Counter(panel, {.icon = kit::art::Icon("coins"), .onPlus = [] {}});
    kit::Card(panel, {.highlight = true});
    kit::Card(panel, {});
    kit::Tooltip(panel, {.text = "A tip"});
    kit::Badge(panel, {.text = "3"});
    kit::RewardItem(panel, {.icon = kit::art::Icon("life"), .amount = "x2"});
    // Asks for a size of 20 on purpose: the readability test demands at least 40 from each label,
    // so the kit has to raise small requests.
    kit::Heading(panel, {.text = "Heading", .fontSize = 20});
    kit::Body(panel, {.text = "Body"});
    kit::Label(panel, {.text = "42"});
    return popup;
}

// Relative luminance as used for web contrast: each sRGB channel in 0 to 1 is made linear, then
// weighted by how bright it looks. The weights add up to 1, so white gives 1 and black gives 0.
double Luminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

class KitTest : public ::testing::Test {
protected:
    // Resetting before as well as after keeps objects left by other suites in the same process out
    // of the tree.
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(KitTest, ControlsAreThumbSizedAndTextIsReadable) {
    auto popup = BuildEverything(engine::Object::Create("Canvas"));
    int controls = 0;
    popup->GetObject().Walk(true, [&](const engine::Object& node) {
        for (auto& component : node.Components()) {
            auto* control = dynamic_cast<engine::ui::Selectable*>(component.get());
            // Selectables that cannot be used are left out, since the minimum touch size matters
            // only for what a player can press.
            if (control && control->Interactable()) {
                ++controls;
                EXPECT_GE(node.Rect().Size().x, kit::kMinControl) << node.Name();
                EXPECT_GE(node.Rect().Size().y, kit::kMinControl) << node.Name();
            }
            if (auto* label = dynamic_cast<engine::ui::Label*>(component.get())) {
                EXPECT_GE(label->fontSize, 40) << node.Name();
                EXPECT_GE(label->minFontSize, 40) << node.Name();
            }
        }
        return true;
    });
    // A floor on the count stops the test from passing on a tree without controls, where no size
    // check would have run.
    EXPECT_GE(controls, 10);

    const double ink = Luminance(kit::palette::Ink), cream = Luminance(kit::palette::Cream);
    // The contrast ratio puts the lighter colour on top, so cream must be the numerator. White on
    // black would give 1.05 / 0.05 = 21; 4.5 is the usual accessibility minimum for normal text.
    EXPECT_GE((cream + 0.05) / (ink + 0.05), 4.5);
    EXPECT_GE((cream + 0.05) / (Luminance(kit::palette::InkSoft) + 0.05), 4.5);
}

TEST_F(KitTest, EveryPictureTheKitNamesIsDrawn) {
    auto popup = BuildEverything(engine::Object::Create("Canvas"));
    // Climbs from this source file's folder, tests/framework/kit, three levels to the root and
    // then into content, so the source tree must be present when the test runs.
    const auto content = std::filesystem::path(__FILE__).parent_path() / "../../../content";
    int pictures = 0;
    popup->GetObject().Walk(true, [&](const engine::Object& node) {
        for (auto& image : node.GetAll<engine::ui::Image>())
            if (!image->picture.empty()) {
                ++pictures;
                EXPECT_TRUE(std::filesystem::exists(content / image->picture)) << image->picture;
            }
        return true;
    });
    EXPECT_GE(pictures, 20);
    // Asks for the tone pictures by name as well: four tones with four shapes make sixteen paths,
    // including combinations that the popup above may not show.
    for (auto tone : {kit::Tone::Main, kit::Tone::Second, kit::Tone::Leave, kit::Tone::Reward})
        for (const auto& picture : {kit::art::ButtonPlate(tone), kit::art::RoundPlate(tone), kit::art::BarFill(tone),
                                    kit::art::RibbonBand(tone)})
            EXPECT_TRUE(std::filesystem::exists(content / picture)) << picture;
}

TEST_F(KitTest, APopupHandsItsComponentThePanelTheBackdropAndTheCloseButton) {
    auto popup = BuildEverything(engine::Object::Create("Canvas"));
    EXPECT_EQ(popup->popupPanel->Name(), "Panel");
    EXPECT_TRUE(popup->popupPanel->Get<engine::ui::CanvasGroup>());
    EXPECT_TRUE(popup->transparentBGCanvasGroup);
    EXPECT_EQ(kit::PopupTitle(popup->popupPanel)->Text(), "Everything");
    popup->popupPanel->Find("close")->Get<kit::QuillonButton>()->Press();
    EXPECT_EQ(popup->backs, 1);

    // A handler bound through the kit outlives nothing.
    auto button = kit::Button(popup->popupPanel, {.name = "Late", .onClick = kit::Call(popup, &KitPopup::Back)});
    // The button was bound to the popup, so destroying the popup first leaves its handler with a
    // dead target, and invoking it must then do nothing worse than return.
    engine::Object::Destroy(popup);
    EXPECT_NO_THROW(button->onClick.Invoke());
}

TEST_F(KitTest, AnEmptyBarDrawsNoFillAndAFilledOneDoes) {
    auto bar = kit::ProgressBar(engine::Object::Create("Canvas"), {.value = 0});
    auto fill = bar->GetObject().Find("FillArea/Fill")->Get<engine::ui::Image>();
    // The fill's state is read after a frame has run, here and after each SetValue below.
    engine::World::RunFrames(1, 1.0 / 60);
    EXPECT_FALSE(fill->Enabled());
    bar->SetValue(0.3f);
    engine::World::RunFrames(1, 1.0 / 60);
    EXPECT_TRUE(fill->Enabled());
    // Going back to zero shows that the fill is hidden whenever the bar is empty, not merely
    // before its first value.
    bar->SetValue(0);
    engine::World::RunFrames(1, 1.0 / 60);
    EXPECT_FALSE(fill->Enabled());
}

}  // namespace
}  // namespace Quillon::testing
