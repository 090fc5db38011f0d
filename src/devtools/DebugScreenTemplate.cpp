// The debug panel: a tall cream panel with three columns that its creator fills with the handler's
// buttons, fourteen to a column, and the switches at the foot of the second column.

#include "devtools/DebugButtons.h"
#include "devtools/DebugScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr Vec2 kPanelSize{1150, 2400};
// The first two columns hold the 18 buttons; the third, narrow one stays empty unless the list grows.
constexpr float kWideColumn = 445;
constexpr float kNarrowColumn = 180;
constexpr float kColumnGap = 10;
constexpr float kInnerLeft = -545;
constexpr float kButtonHeight = 130;
constexpr float kRowSpacing = 10;
constexpr float kColumnTop = kPanelSize.y / 2 - 170;
// Over the ad layer, so that a rectangle ad shown from the panel cannot hide the button that hides it.
constexpr int kSortingOrder = 2100;

// A caption of several words may take two lines; the columns are wide enough for every single word.
void TwoLines(const Ref<kit::QuillonButton>& button) {
    if (auto label = kit::LabelOf(button)) label->wrap = true;
}

Ref<Object> Column(Ref<Object> panel, const char* name, float left, float width) {
    const float height = DebugButtonsCreator::NUMBER_OF_CHILD_PARENT_CAN_HOLD * (kButtonHeight + kRowSpacing);
    auto column = kit::Place(panel, name, {left + width / 2, kColumnTop - height / 2}, {width, height});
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
                                       .size = {parent->Rect().SizeDelta().x, kButtonHeight},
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
    auto layer = frame.root->Add<engine::ui::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kSortingOrder;
    auto screen = frame.root->Add<DebugScreen>();
    frame.close->onClick.Add(kit::Call(screen, &DebugScreen::OnCloseClick), screen);

    const float middleLeft = kInnerLeft + kWideColumn + kColumnGap;
    auto creator = frame.panel->Add<DebugButtonsCreator>();
    creator->debugButtonPrefab = DebugButtonPrefab;
    creator->leftParent = Column(frame.panel, "LeftColumn", kInnerLeft, kWideColumn);
    creator->middleParent = Column(frame.panel, "MiddleColumn", middleLeft, kWideColumn);
    creator->rightParent = Column(frame.panel, "RightColumn", middleLeft + kWideColumn + kColumnGap, kNarrowColumn);

    // The switches sit at the foot of the middle column, below where its eleventh button would go.
    const float x = middleLeft + kWideColumn / 2;
    const float foot = -kPanelSize.y / 2 + 70;
    auto notification =
        kit::Button(frame.panel, {.name = "DebugNotificationToggle",
                                  .label = "Debug Notification Off",
                                  .at = {x, foot + 2 * (kButtonHeight + kRowSpacing) + 85},
                                  .tone = kit::Tone::Reward,
                                  .size = {kWideColumn, 170},
                                  .fontSize = kit::type::Small,
                                  .onClick = kit::Call(screen, &DebugScreen::OnClickNotificationToggle)});
    TwoLines(notification);
    screen->debugNotificationText = kit::LabelOf(notification);
    kit::Button(frame.panel, {.name = "EnableDebugOptions",
                              .label = "Options On",
                              .at = {x, foot + kButtonHeight + kRowSpacing + kButtonHeight / 2},
                              .size = {kWideColumn, kButtonHeight},
                              .fontSize = kit::type::Small,
                              .onClick = kit::Call(screen, &DebugScreen::OnClickEnableDebugOptions)});
    kit::Button(frame.panel, {.name = "DisableDebugOptions",
                              .label = "Options Off",
                              .at = {x, foot + kButtonHeight / 2},
                              .tone = kit::Tone::Leave,
                              .size = {kWideColumn, kButtonHeight},
                              .fontSize = kit::type::Small,
                              .onClick = kit::Call(screen, &DebugScreen::OnClickDisableDebugOptions)});
    return frame.root;
}

}  // namespace Quillon
