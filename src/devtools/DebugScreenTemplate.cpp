// The debug panel: a tall cream panel with three columns that its creator fills with the handler's
// buttons, fourteen to a column, and the switches at the foot of the third column.

#include "devtools/DebugButtons.h"
#include "devtools/DebugScreen.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr Vec2 kPanelSize{1160, 2400};
constexpr float kColumnWidth = 360;
constexpr float kColumnStep = 376;
constexpr float kButtonHeight = 130;
constexpr float kRowSpacing = 10;
constexpr float kColumnTop = kPanelSize.y / 2 - 170;

// Captions of two words may take two lines.
void TwoLines(const Ref<kit::QuillonButton>& button) {
    if (auto label = kit::LabelOf(button)) label->wrap = true;
}

Ref<Object> Column(Ref<Object> panel, const char* name, float x) {
    const float height = DebugButtonsCreator::NUMBER_OF_CHILD_PARENT_CAN_HOLD * (kButtonHeight + kRowSpacing);
    auto column = kit::Place(panel, name, {x, kColumnTop - height / 2}, {kColumnWidth, height});
    auto layout = column->Add<engine::ui::VerticalLayoutGroup>();
    layout->spacing = kRowSpacing;
    layout->childAlignment = engine::ui::Align::UpperCenter;
    return column;
}

Ref<DebugButton> DebugButtonPrefab(Ref<Object> parent) {
    // A blank caption until the panel's list gives the real one.
    auto button = kit::Button(parent, {.name = "DebugButton",
                                       .label = " ",
                                       .tone = kit::Tone::Second,
                                       .size = {kColumnWidth, kButtonHeight},
                                       .fontSize = kit::type::Small});
    TwoLines(button);
    auto debug = button->GetObject().Add<DebugButton>();
    debug->text = kit::LabelOf(button);
    button->onClick.Add(kit::Call(debug, &DebugButton::OnClickButton), debug);
    return debug;
}

}  // namespace

Ref<Object> DebugScreenTemplate(Ref<Object> parent) {
    auto frame = kit::BuildPopupFrame(
        parent, {.name = "DebugPanel", .title = "Debug Panel", .size = kPanelSize, .at = {0, -20}});
    auto screen = frame.root->Add<DebugScreen>();
    frame.close->onClick.Add(kit::Call(screen, &DebugScreen::OnCloseClick), screen);

    auto creator = frame.panel->Add<DebugButtonsCreator>();
    creator->debugButtonPrefab = DebugButtonPrefab;
    creator->leftParent = Column(frame.panel, "LeftColumn", -kColumnStep);
    creator->middleParent = Column(frame.panel, "MiddleColumn", 0);
    creator->rightParent = Column(frame.panel, "RightColumn", kColumnStep);

    // The switches sit low in the third column, below where a fifth button of it would go.
    auto switches = kit::Place(frame.panel, "Switches", {kColumnStep, -kPanelSize.y / 2 + 420}, {kColumnWidth, 600});
    auto notification = kit::Button(switches, {.name = "DebugNotificationToggle",
                                               .label = "Debug Notification Off",
                                               .at = {0, 200},
                                               .tone = kit::Tone::Reward,
                                               .size = {kColumnWidth, 170},
                                               .fontSize = kit::type::Small,
                                               .onClick = kit::Call(screen, &DebugScreen::OnClickNotificationToggle)});
    TwoLines(notification);
    screen->debugNotificationText = kit::LabelOf(notification);
    kit::Button(switches, {.name = "EnableDebugOptions",
                           .label = "Options On",
                           .at = {0, 10},
                           .size = {kColumnWidth, kButtonHeight},
                           .fontSize = kit::type::Small,
                           .onClick = kit::Call(screen, &DebugScreen::OnClickEnableDebugOptions)});
    kit::Button(switches, {.name = "DisableDebugOptions",
                           .label = "Options Off",
                           .at = {0, -140},
                           .tone = kit::Tone::Leave,
                           .size = {kColumnWidth, kButtonHeight},
                           .fontSize = kit::type::Small,
                           .onClick = kit::Call(screen, &DebugScreen::OnClickDisableDebugOptions)});
    return frame.root;
}

}  // namespace Quillon
