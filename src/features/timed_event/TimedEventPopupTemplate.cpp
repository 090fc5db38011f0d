/*
 * Builds the popup's object tree in code and hands the pieces to the TimedEventPopup that drives
 * them. From top to bottom the panel holds the framed art, the countdown, the description, the
 * progress row and the buttons, with the reward tooltip over them. The overlay, lock, timer,
 * progress bar and claim button start hidden, and InitPopup turns on what the state needs. It also
 * fills in the pictures and texts that come from the art set.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "features/timed_event/TimedEventPopup.h"
#include "features/timed_event/TimedEventWindows.h"
#include "framework/kit/Kit.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon {

namespace {
using engine::Object;
using engine::Ref;
using engine::Vec2;

// Size of the art window, shared by the frame, the mask and both decoration sets. The frame adds
// 36, a border of 18 on each side. Of the 1860-high backdrop the mask lets 500 show, so 680 is cut
// off above and below.
constexpr Vec2 kArtSize{860, 500};
// The backdrops are portrait landscapes; the window shows their middle band, horizon and sun.
constexpr Vec2 kBackdropSize{860, 1860};
constexpr float kGiftBoxSize = 340;
// Scale of the box's holder in the progress row, where 340 * 0.6 makes the box 204 wide. The
// picture keeps its full 340 for the opened look.
constexpr float kGiftBoxRestScale = 0.6f;

// A one-colour sheet that catches no taps.
Ref<engine::ui::Image> Sheet(Ref<Object> parent, const std::string& name, engine::Color color) {
    auto sheet = kit::Fill(parent, name);
    auto image = sheet->Add<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

}  // namespace

engine::Ref<engine::Object> TimedEventPopupTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<TimedEventPopup>(parent, {.title = "Timed Event",
                                                      .close = &TimedEventPopup::ClosePopup,
                                                      .size = {980, 1400},
                                                      .name = "TimedEventPopup"});
    auto panel = popup->popupPanel;
    popup->title = kit::PopupTitle(panel);

    // The event's art in a framed window, with its overlay and lock.
    auto frame = kit::Card(panel, {.name = "ArtFrame", .at = {0, 290}, .size = {kArtSize.x + 36, kArtSize.y + 36}});
    auto art = kit::Place(frame, "Art", {0, 0}, kArtSize);
    art->Add<engine::ui::RectMask>();
    popup->timedEventBg =
        kit::Picture(art, {.name = "Backdrop", .at = {0, 0}, .size = kBackdropSize, .preserveAspect = false});
    popup->timedEventHeader = kit::Picture(art, {.name = "Header", .at = {0, 170}, .size = {700, 160}});
    // Stays hidden until InitPopup finds a header in the art set.
    popup->timedEventHeader->GetObject().SetActive(false);
    // Festive sets scatter stars over the scene and bring a gift; generic ones show the trophy.
    auto festive = kit::Place(art, "Festive", {0, 0}, kArtSize);
    kit::Picture(festive,
                 {.name = "StarLeft", .picture = kit::art::Icon("star"), .at = {-340, 160}, .size = {110, 110}});
    kit::Picture(festive,
                 {.name = "StarRight", .picture = kit::art::Icon("star"), .at = {340, 160}, .size = {110, 110}});
    kit::Picture(festive, {.name = "Gift", .picture = kit::art::Icon("gift"), .at = {310, -140}, .size = {170, 170}});
    // ToggleAssetsBasedOnType switches the whole container, so a decoration added under it needs
    // no entry of its own in the list.
    popup->genericToDisableObjects = {festive};
    auto generic = kit::Place(art, "Generic", {0, 0}, kArtSize);
    kit::Picture(generic, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {310, -130}, .size = {260, 260}});
    kit::Picture(generic,
                 {.name = "Trophy", .picture = kit::art::Icon("trophy"), .at = {310, -140}, .size = {170, 170}});
    popup->genericToEnableObjects = {generic};
    // The 0.35 is a starting value: EventNotActive sets 0.25 and Locked 0.45, while the look after
    // a claim keeps the last one. The opened box is moved onto this sheet and fits the window, 340
    // against a height of 500.
    popup->overlayImage = Sheet(art, "Overlay", kit::palette::Backdrop.WithAlpha(0.35f));
    popup->lockImage =
        kit::Picture(art, {.name = "Lock", .picture = kit::art::Icon("lock"), .at = {0, 0}, .size = {200, 200}});
    popup->overlayImage->GetObject().SetActive(false);
    popup->lockImage->GetObject().SetActive(false);

    // A child of the frame, not of the art, because the mask would cut it: centred at y 260 it
    // spans 180 to 340, while the art ends at 250.
    auto live = kit::Place(frame, "LiveEvent", {0, kArtSize.y / 2 + 10}, {420, 160});
    kit::Ribbon(live,
                {.name = "LiveRibbon", .text = "Live Event", .at = {0, 0}, .width = 420, .tone = kit::Tone::Main});
    popup->liveEventPanel = live;
    live->SetActive(false);

    // The countdown.
    // The caption ends clear of the clock, which overhangs the pill's left end.
    auto timer = kit::Place(panel, "TimerPanel", {0, -10}, {820, 120});
    // The caption ends at -240 + 190 = -50 and the pill starts at 190 - 180 = 10, which leaves 60
    // for the clock.
    popup->StartsOrEndsInTxt = kit::Label(timer, {.text = "Ends In: ",
                                                  .at = {-240, 0},
                                                  .size = {380, 90},
                                                  .align = engine::ui::Align::MiddleRight,
                                                  .name = "StartsOrEndsIn"});
    auto counter = kit::Counter(
        timer, {.name = "EventTimer", .icon = kit::art::Icon("clock"), .at = {190, 0}, .width = 360, .text = "0s"});
    popup->eventTimerTxt = counter.value;
    popup->timedEventTimerPanel = timer;
    timer->SetActive(false);

    popup->eventDescriptionText =
        kit::Body(panel, {.text = "", .at = {0, -160}, .size = {860, 170}, .name = "Description"});

    // Progress toward the wins, ending in the gift box.
    auto progress = kit::Place(panel, "Progress", {0, -340}, {880, 200});
    // The bar ends at -90 + 320 = 230 and the resting box starts at 330 - 102 = 228, so the bar
    // runs right up to the box.
    popup->progressbar = kit::ProgressBar(
        progress, {.name = "ProgressBar", .at = {-90, 0}, .width = 640, .height = 80, .tone = kit::Tone::Reward});
    // Must match the range ProgressValue returns, or the bar would be full at the wrong number of
    // wins.
    popup->progressbar->SetRange(0, 4);
    popup->progressionText = kit::Heading(
        popup->progressbar->GetObjectRef(),
        {.text = "0/25", .at = {0, 2}, .size = {400, 70}, .fontSize = kit::type::Small, .name = "Progression"});
    popup->progressbar->GetObject().SetActive(false);
    auto box = kit::Place(progress, "GiftBox", {330, 10}, {kGiftBoxSize, kGiftBoxSize});
    // The scale sits on the holder, so the sway changes it while the picture inside keeps its own
    // scale for the opening tween.
    box->Rect().SetLocalScale(kGiftBoxRestScale);
    popup->giftboxImage = kit::Picture(box, {.name = "GiftBoxImage", .size = {kGiftBoxSize, kGiftBoxSize}});
    popup->giftboxImage->raycastTarget = true;
    auto boxTap = box->Add<kit::QuillonButton>();
    boxTap->targetGraphic = popup->giftboxImage;
    boxTap->onClick.Add(kit::Call(popup, &TimedEventPopup::OnClickProgressbarGiftBox), popup);
    // The box rocks while its chest waits to be claimed.
    popup->sliderGiftBoxAnimator = [box] {
        // Takes half a second from 0.6 up to 0.672, then goes back, and repeats until the popup
        // kills the tween.
        return engine::tween::Scale(box, {kGiftBoxRestScale * 1.12f, kGiftBoxRestScale * 1.12f}, 0.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUnscaled();
    };

    auto tuned = kit::Place(panel, "StayTuned", {0, -330}, {860, 120});
    kit::Heading(tuned, {.text = "Stay tuned for the next event!", .size = {860, 100}, .name = "StayTunedText"});
    popup->stayTunedTextPanel = tuned;
    tuned->SetActive(false);

    popup->claimBtn = kit::Button(panel, {.name = "claim",
                                          .label = "Claim",
                                          .at = {0, -540},
                                          .tone = kit::Tone::Reward,
                                          .icon = kit::art::Icon("gift"),
                                          .size = {520, 170},
                                          .onClick = kit::Call(popup, &TimedEventPopup::OnClickClaimBtn)});
    // Shares the claim button's place and size, so InitPopup and the look after a claim show one
    // and hide the other. This one starts visible.
    popup->understoodBtn = kit::Button(panel, {.name = "understood",
                                               .label = "Understood",
                                               .at = {0, -540},
                                               .size = {520, 170},
                                               .onClick = kit::Call(popup, &TimedEventPopup::ClosePopup)});
    popup->claimBtn->GetObject().SetActive(false);

    // The reward strip over the gift box; a tap anywhere else closes it.
    auto catcher = kit::Fill(panel, "ToolTipClose");
    auto catcherImage = catcher->Add<engine::ui::Image>();
    catcherImage->color = engine::Color::Clear();
    auto catcherTap = catcher->Add<kit::QuillonButton>();
    catcherTap->targetGraphic = catcherImage;
    catcherTap->onClick.Add(kit::Call(popup, &TimedEventPopup::OnClickToolTipCloseBtn), popup);
    popup->toolTipCloseButton = catcher;
    catcher->SetActive(false);

    // The bubble stays inside the panel; its tail is moved over to point at the gift box.
    constexpr Vec2 kTipAt{110, -160};
    auto tip = kit::Place(panel, "ToolTip", kTipAt, {700, 180});
    auto bubble = kit::Tooltip(tip, {.name = "Bubble", .text = "", .at = {0, 0}, .width = 700, .height = 180});
    // The tail is placed relative to the tip, so the box's x of 330 becomes 330 - 110 = 220. Its
    // height is kept.
    if (auto tail = bubble->GetObject().Parent()->Find("Tail"))
        tail->Rect().SetAnchoredPosition({330 - kTipAt.x, tail->Rect().AnchoredPosition().y});
    auto strip = kit::Place(tip, "Rewards", {0, 0}, {640, 140});
    auto row = strip->Add<engine::ui::HorizontalLayoutGroup>();
    // Five icons of 110 take 5 * 110 + 4 * 18 = 622 of the strip's 640; a sixth would not fit.
    row->spacing = 18;
    row->childAlignment = engine::ui::Align::MiddleCenter;
    auto toolTip = tip->Add<TimedEventToolTip>();
    toolTip->parent = strip;
    // Makes one icon without a picture under the object it is given and returns the icon's object
    // to the tooltip.
    toolTip->rewardObject = [](Ref<Object> at) {
        return kit::Picture(at, {.name = "RewardIcon", .size = {110, 110}})->GetObjectRef();
    };
    popup->toolTip = toolTip;
    popup->toolTipPanel = tip;
    tip->SetActive(false);

    return popup->GetObjectRef();
}

}  // namespace Quillon
