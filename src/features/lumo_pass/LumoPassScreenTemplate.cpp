/*
 * Builds the season pass screen as a tree of objects and wires it up: each builder creates its
 * visual parts, stores references to them in the component that drives them, and connects buttons
 * to that component's handlers. The builders for cards, plus signs, rows and tooltip rewards are
 * handed over as functions, so their owners can make as many as the data calls for.
 * LumoPassScreenTemplate adds the layers from back to front: list, header, footer, tap catcher,
 * tooltip. Texts set here are placeholders, and the Claim All button, the catcher and the tooltip
 * start hidden until the screen's code shows them.
 */
#include "economy/collections/SpriteManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "features/lumo_pass/LumoPassScreen.h"
#include "features/lumo_pass/LumoPassWindows.h"
#include "framework/kit/Kit.h"
#include "framework/timers/TimerHandler.h"
#include "framework/widgets/RoundedRect.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr Vec2 kCanvas = engine::RectTransform::CanvasSize;
// Horizontal positions inside a row are measured from its middle, so a row runs from -540 to 540.
// The 170 wide badge at kPathX covers -495 to -325 and the 800 wide shelf at kCardsX covers -290
// to 510, which leaves a gap of 35 between them. Moving either constant or widening either part
// eats into that gap.
constexpr float kRowWidth = 1080;
constexpr float kRowHeight = 400;
constexpr float kTopPanelHeight = 640;
constexpr float kBottomPanelHeight = 280;
constexpr Vec2 kCardSize{250, 300};
constexpr float kCardY = 20;    // the cards sit a little high, so the claim button hangs below them
constexpr float kPathX = -410;  // the path of tier badges down the left of the list
constexpr float kCardsX = 110;  // the middle of the card shelf

// A reward card: its picture and amount, the claim button over its lower edge and the mark once claimed.
Ref<LumoPassRewardCard> RewardCard(Ref<Object> parent) {
    engine::Construction building;
    auto root = kit::Place(parent, "RewardCard", {0, kCardY}, kCardSize);
    // The cards are placed by a horizontal layout group, which reads the wanted size from this
    // element; keep it equal to the size of the root.
    auto element = root->Add<engine::ui::LayoutElement>();
    element->preferredWidth = kCardSize.x;
    element->preferredHeight = kCardSize.y;
    auto card = root->Add<LumoPassRewardCard>();
    auto face = kit::Card(root, {.name = "Face", .size = kCardSize});
    card->rewardCard = face->Get<engine::ui::Image>();
    // Remembers the picture the face was built with, so the card can return to it after showing
    // another one. It stays empty if the face has no image.
    card->normalCardSprite = card->rewardCard ? card->rewardCard->picture : std::string{};
    // A clear image over the whole card gives the button something to receive taps on without
    // changing the look. A tap here goes to OnClickReward, while the claim button created further
    // down has its own handler, OnClickCollected.
    auto tap = root->Add<engine::ui::Image>();
    tap->color = engine::Color::Clear();
    auto button = root->Add<kit::QuillonButton>();
    button->targetGraphic = tap;
    button->onClick.Add(kit::Call(card, &LumoPassRewardCard::OnClickReward), card);
    card->rewardImg = kit::Picture(root, {.name = "RewardImg", .at = {0, 55}, .size = {150, 150}});
    auto holder = kit::Place(root, "Amount", {0, -40}, {200, 64});
    // The holder is stored apart from the label, so the amount can be hidden or moved as one
    // piece.
    card->rewardCountHolder = holder;
    card->rewardCountTxt = kit::Heading(holder, {.text = "x1", .size = {200, 64}, .fontSize = 52, .name = "Count"});
    card->lockImg =
        kit::Picture(root, {.name = "Lock", .picture = kit::art::Icon("lock"), .at = {90, 110}, .size = {70, 70}})
            ->GetObjectRef();
    // Centred on the card's lower edge, at -300 / 2 = -150, so half of its 130 height hangs below
    // the card.
    auto claim = kit::Button(root, {.name = "claim-card",
                                    .label = "Claim",
                                    .at = {0, -kCardSize.y / 2},
                                    .tone = kit::Tone::Reward,
                                    .size = {210, 130},
                                    .fontSize = 46,
                                    .onClick = kit::Call(card, &LumoPassRewardCard::OnClickCollected)});
    card->claimButton = claim->GetObjectRef();
    // Shares the claim button's spot at -150, so at most one of the two should be active at a
    // time.
    auto collected = kit::Place(root, "Collected", {0, -kCardSize.y / 2}, {130, 130});
    kit::Picture(collected, {.name = "Plate", .picture = kit::art::RoundPlate(kit::Tone::Main), .size = {130, 130}});
    kit::Picture(collected, {.name = "Check", .picture = kit::art::Icon("check"), .size = {84, 84}});
    card->collectedImg = collected;
    // A new card shows neither the claim button nor the check mark, only the lock; whoever fills
    // the card in has to switch on what its state needs.
    claim->GetObject().SetActive(false);
    collected->SetActive(false);
    return card;
}

// The plus sign between a row's two cards; gold on the golden rows.
Ref<Object> PlusSign(Ref<Object> parent, bool golden) {
    auto root = kit::Place(parent, golden ? "GoldenPlus" : "Plus", {}, {90, 90});
    // The size the layout group reserves for the sign. The golden glow is 150 wide and spills past
    // these 90 units on purpose of its look alone, without pushing the cards apart.
    auto element = root->Add<engine::ui::LayoutElement>();
    element->preferredWidth = 90;
    element->preferredHeight = 90;
    if (golden) kit::Picture(root, {.name = "Glow", .picture = kit::art::Kit("glow"), .size = {150, 150}});
    auto sign = kit::Picture(root, {.name = "Sign", .picture = kit::art::Kit("plus"), .size = {80, 80}});
    sign->color = golden ? kit::Rgb(0xffd34d) : kit::Rgb(0x8a6a4a);
    return root;
}

// One tier: the badge on the path, the shelf of cards, the cover while it is ahead and the gold frame
// of the tier in progress.
Ref<LumoPassLevelItem> TierRow(Ref<Object> parent) {
    engine::Construction building;
    auto root = kit::Place(parent, "TierRow", {}, {kRowWidth, kRowHeight});
    // The list's vertical layout takes the row's size from here, and the screen gets the same
    // kRowHeight as its rowHeight, so a new height has to go through the constant to reach both.
    auto element = root->Add<engine::ui::LayoutElement>();
    element->preferredWidth = kRowWidth;
    element->preferredHeight = kRowHeight;
    auto row = root->Add<LumoPassLevelItem>();
    // Without a live SpriteManager the row falls back to the default reward pictures, so it can
    // still be built before or without that manager.
    row->rewardResourcesData = SpriteManager::Instance ? SpriteManager::Instance->rewardResourcesData
                                                       : SpriteManager::DefaultRewardResources();

    // The path between the badges: a wooden track that fills with gold once the tier is reached.
    auto track = kit::Place(root, "TierPath", {kPathX, 0}, {34, kRowHeight});
    // The track is as tall as the row, so the tracks of neighbouring rows meet and read as one
    // continuous path.
    auto trackImage = track->Add<engine::ui::Image>();
    trackImage->color = kit::Rgb(0x8a5a2b);
    trackImage->raycastTarget = false;
    auto fill = kit::Fill(track, "Fill");
    // Inset by 6 on the left and right only: the gold is 34 - 12 = 22 wide and leaves a wooden rim
    // on both sides, while its ends reach the row's edges and join the next row's fill.
    fill->Rect().Stretch(6, 0, 6, 0);
    auto fillImage = fill->Add<engine::ui::Image>();
    fillImage->color = kit::Rgb(0xf5b82e);
    fillImage->raycastTarget = false;
    // A slider used purely as a gauge. It takes no input and has no transition tint, and it fills
    // upwards because higher tiers sit higher in the list.
    auto path = track->Add<engine::ui::Slider>();
    path->transition = engine::ui::Selectable::Transition::None;
    path->SetInteractable(false);
    path->direction = engine::ui::Slider::Direction::BottomToTop;
    path->fillRect = fill;
    path->SetRange(0, 1);
    // Sets the empty state without raising the change event, since nothing has really changed
    // while the row is being built.
    path->SetValueWithoutNotify(0);
    row->tierProgressSlider = path;

    auto shelf = kit::Card(root, {.name = "Shelf", .at = {kCardsX, 0}, .size = {800, kRowHeight - 24}});
    // Makes both strips with one body. With a row height of 400 they sit at 184 and -184, just
    // inside the shelf's edges at 188 and -188, and the sign of y decides which field of the row
    // receives the strip.
    for (auto [name, y] : {std::pair{"SeparatorTop", kRowHeight / 2 - 16}, {"SeparatorBottom", -kRowHeight / 2 + 16}}) {
        auto separator = kit::Picture(root, {.name = name,
                                             .picture = kit::art::BarFill(kit::Tone::Reward),
                                             .at = {kCardsX, y},
                                             .size = {800, 22},
                                             .preserveAspect = false});
        // Filled horizontally from zero, so a strip is invisible at first and can be drawn across
        // the shelf by raising fillAmount towards 1.
        separator->type = engine::ui::Image::Type::Filled;
        separator->fillMethod = engine::ui::FillMethod::Horizontal;
        separator->fillAmount = 0;
        (y > 0 ? row->currentActiveSeparatorTop : row->currentActiveSeparatorBottom) = separator;
    }

    // Two cards and a plus take 250 + 14 + 90 + 14 + 250 = 618 of the 780 units. Check this sum
    // before enlarging the cards, the sign or the spacing.
    auto cards = kit::Place(root, "Cards", {kCardsX, 0}, {780, kCardSize.y});
    auto layout = cards->Add<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 14;
    layout->childAlignment = engine::ui::Align::MiddleCenter;
    row->parent = cards;
    // These are functions, not finished objects: the row calls them with a parent for each card or
    // sign it needs. The two lambdas fix the golden flag, because the row's fields take only a
    // parent.
    row->rewardCard = RewardCard;
    row->plus = [](Ref<Object> where) { return PlusSign(where, false); };
    row->goldenPlus = [](Ref<Object> where) { return PlusSign(where, true); };

    // Rounded as the shelf's card is, so the shade does not stand out past its corners.
    auto cover = kit::Place(root, "LockedCover", {kCardsX, 0}, {800, kRowHeight - 24});
    // Comes after the cards, so it dims them, and ignores raycasts, so cards on a locked row can
    // still be tapped. It spans the shelf only, which leaves the path and the badge at full
    // colour.
    auto shade = cover->Add<RoundedRect>();
    shade->fillColor = kit::Rgb(0x6b4a2e, 0.35f);
    shade->roundedValue = 44;
    shade->enableBorder = false;
    shade->raycastTarget = false;
    row->lockedCardPanel = cover;

    // Created after the track so that it is drawn on top of it. The plate starts in the ordinary
    // tone; the reward tone is only stored below, for the row to swap in once the tier is
    // unlocked.
    auto badge = kit::Place(root, "TierBadge", {kPathX, 0}, {170, 170});
    auto plate = badge->Add<engine::ui::Image>();
    plate->picture = kit::art::RoundPlate(kit::Tone::Second);
    row->tierHolderImage = plate;
    row->unlockedTierHolderSprite = kit::art::RoundPlate(kit::Tone::Reward);
    auto tap = badge->Add<kit::QuillonButton>();
    tap->targetGraphic = plate;
    tap->onClick.Add(kit::Call(row, &LumoPassLevelItem::OnClickTierProgress), row);
    row->tierText =
        kit::Heading(badge, {.text = "0", .at = {0, 4}, .size = {130, 100}, .fontSize = 72, .name = "Tier"});
    (void)shelf;
    return row;
}

// A part of a chest in the tooltip: its picture and amount.
Ref<Object> TooltipReward(Ref<Object> parent) {
    // The coins and "x1" are stand-by content: LumoPassToolTip::SetView replaces the picture and
    // the amount of each copy. It looks for an Image and a Label among the children, so both must
    // stay in this item.
    auto item =
        kit::RewardItem(parent, {.name = "TipReward", .icon = kit::art::Icon("coins"), .amount = "x1", .size = 130});
    auto element = item.root->Add<engine::ui::LayoutElement>();
    element->preferredWidth = 130;
    element->preferredHeight = 130;
    return item.root;
}

// Goes between two rewards in the bubble. Its preferred size is what the tooltip's layout group
// spaces by, and it is smaller than the rows' plus sign to suit the 130 wide rewards.
Ref<Object> TooltipPlus(Ref<Object> parent) {
    auto root = kit::Place(parent, "TipPlus", {}, {50, 50});
    auto element = root->Add<engine::ui::LayoutElement>();
    element->preferredWidth = 50;
    element->preferredHeight = 50;
    auto sign = kit::Picture(root, {.name = "Sign", .picture = kit::art::Kit("plus"), .size = {46, 46}});
    sign->color = kit::Rgb(0x8a6a4a);
    return root;
}

// The bubble: text or a chest's parts, and an arrow on each side the pass screen may choose.
Ref<LumoPassToolTip> ToolTip(Ref<Object> parent) {
    constexpr Vec2 kSize{640, 230};
    auto root = kit::Place(parent, "ToolTip", {}, kSize);
    // Its own layer, so that the rows after the one it points from do not cover it.
    auto canvas = root->Add<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 20;
    auto tip = root->Add<LumoPassToolTip>();
    auto text = kit::Tooltip(root, {.name = "Bubble", .text = "", .width = kSize.x, .height = kSize.y - 30});
    // The kit returns the bubble's label, so the bubble itself is reached as the label's parent.
    // Its built-in tail is switched off because the four arrows below take over that job.
    auto bubble = text->GetObject().Parent();
    if (auto tail = bubble->Find("Tail")) tail->SetActive(false);
    tip->dialogueText = text;
    // Three rewards with two signs need 3 * 130 + 2 * 50 + 4 * 8 = 522 of the 600 units available;
    // a fourth reward would need 718 and run past the holder.
    auto icons = kit::Place(bubble, "Rewards", {}, {kSize.x - 40, 150});
    auto layout = icons->Add<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childAlignment = engine::ui::Align::MiddleCenter;
    tip->parent = icons;
    tip->rewardObject = TooltipReward;
    tip->plusObject = TooltipPlus;
    // The bubble is 200 high, so an arrow's middle lies at 118 or -118. Being 48 high, it reaches
    // from 94 to 142 and overlaps the bubble by 6, which hides the seam. One picture serves both
    // sides, turned by 180 degrees for the top. All arrows start hidden, and SetArrow shows the
    // one that fits.
    auto arrow = [&](const char* name, float x, bool up) {
        auto picture = kit::Picture(bubble, {.name = name,
                                             .picture = kit::art::Kit("tooltip_tail"),
                                             .at = {x, up ? (kSize.y - 30) / 2 + 18 : -(kSize.y - 30) / 2 - 18},
                                             .size = {80, 48},
                                             .preserveAspect = false});
        if (up) picture->GetObject().Rect().SetLocalRotation(180);
        picture->GetObject().SetActive(false);
        return picture->GetObjectRef();
    };
    tip->topArrow = arrow("TopArrow", 0, true);
    tip->bottomArrow = arrow("BottomArrow", 0, false);
    // The left arrows sit at -320 + 80 = -240, still on the bubble's edge but near its corner, for
    // the directions whose pivot is the left corner.
    tip->topLeftArrow = arrow("TopLeftArrow", -kSize.x / 2 + 80, true);
    tip->bottomLeftArrow = arrow("BottomLeftArrow", -kSize.x / 2 + 80, false);
    // The same state HideDialogue leaves behind, so the first ShowDialogue also grows the bubble
    // from nothing.
    root->Rect().SetLocalScale(0.0f);
    root->SetActive(false);
    return tip;
}

}  // namespace

// Assembles the screen under the given parent and returns its root object. The order of the steps
// matters: later children cover earlier ones, and the handlers need the screen component that is
// created first.
Ref<Object> LumoPassScreenTemplate(Ref<Object> parent) {
    auto screen = kit::Screen<LumoPassScreen>(parent, {.name = "LumoPassScreen", .background = "art/themes/bg_7.svg"});
    auto root = screen->GetObjectRef();
    screen->lumoPassData = root->Add<LumoPassData>();

    // The list fills the screen; its margins keep the first and last rows clear of the two panels.
    auto view = kit::Fill(root, "ViewPort");
    view->Add<engine::ui::RectMask>();
    // The clear image gives drags something to land on where no row or card is under the finger,
    // such as the gaps beside the shelf.
    auto catchDrags = view->Add<engine::ui::Image>();
    catchDrags->color = engine::Color::Clear();
    auto scroll = view->Add<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::Movement::Elastic;
    auto layout = kit::ScrollColumn(scroll, view, true);
    // The column's layout group sits on the scrolled content itself, so one object gives the
    // screen both the parent for its rows and the padding it can adjust.
    auto content = layout->GetObjectRef();
    screen->scrollRect = scroll;
    screen->scrollContent = content;
    screen->scrollPanel = layout;
    // Only the row builder is handed over here; GenerateLumoLevels belongs to the screen, which
    // decides what rows to make.
    screen->levelRectTransform = TierRow;
    screen->rowHeight = kRowHeight;

    // The header: title, countdown, the tier in progress with its cup bar, info and close.
    auto top = Object::Create("TopPanel", root);
    // Anchored across the parent's full top edge with the pivot on that edge, so the width follows
    // the screen and the panel hangs 640 down from the top.
    top->Rect().SetAnchors({0, 1}, {1, 1});
    top->Rect().SetPivot({0.5f, 1});
    top->Rect().SetSizeDelta({0, kTopPanelHeight});
    top->Rect().SetAnchoredPosition({0, 0});
    screen->topPanel = top;
    // A cream plate the list slides under, its wooden edge below the header.
    kit::Card(top, {.name = "Plate", .at = {0, 40}, .size = {kCanvas.x + 80, kTopPanelHeight + 80}});
    kit::Ribbon(top, {.name = "Title", .text = "Season Pass", .at = {0, 200}, .width = 760});
    auto timer = kit::Counter(
        top, {.name = "SeasonTimer", .icon = kit::art::Icon("clock"), .at = {0, 60}, .width = 380, .text = "0d 0h"});
    screen->lumoPassTimerText = timer.value;
    // The timer handler and the screen hold the same label, so text written by either one replaces
    // the other's.
    auto countdown = timer.root->Add<TimerHandler>();
    countdown->timerType = TimerType::LumoPass;
    countdown->timerText = timer.value;
    screen->lumoPassTimer = countdown;

    // Across the header the badge ends at -315, the bar runs from -220 to 340 and the cup starts
    // at 325. The cup is added last, so it covers the final 15 units of the bar.
    auto header = kit::Card(top, {.name = "TierHeader", .at = {0, -160}, .size = {1060, 230}});
    auto tierBadge = kit::Place(header, "TierNumber", {-400, 0}, {170, 170});
    kit::Picture(tierBadge, {.name = "Plate", .picture = kit::art::RoundPlate(kit::Tone::Reward), .size = {170, 170}});
    screen->tierNumberText =
        kit::Heading(tierBadge, {.text = "1", .at = {0, 4}, .size = {130, 100}, .fontSize = 72, .name = "Tier"});
    kit::Label(header, {.text = "Next tier",
                        .at = {60, 62},
                        .size = {560, 60},
                        .fontSize = kit::type::Small,
                        .align = engine::ui::Align::MiddleLeft,
                        .name = "Caption"});
    screen->tierProgressSlider = kit::ProgressBar(
        header, {.name = "CupBar", .at = {60, -20}, .width = 560, .height = 76, .tone = kit::Tone::Reward});
    // A child of the bar, so the count stays centred on it wherever the bar is moved.
    screen->trophyRequiredText =
        kit::Heading(screen->tierProgressSlider->GetObjectRef(),
                     {.text = "0/5", .size = {400, 70}, .fontSize = kit::type::Small, .name = "Cups"});
    kit::Picture(header, {.name = "Cup", .picture = kit::art::Icon("trophy"), .at = {400, 0}, .size = {150, 150}});

    // The ribbon reaches from -380 to 380 and the two round buttons begin at -400 and 400, which
    // leaves 20 clear on each side.
    kit::IconButton(top, {.name = "info",
                          .icon = kit::art::Icon("info"),
                          .at = {-470, 200},
                          .size = 140,
                          .onClick = kit::Call(screen, &LumoPassScreen::OnClickInfoBtn)});
    kit::IconButton(top, {.name = "close",
                          .icon = kit::art::Icon("close"),
                          .at = {470, 200},
                          .tone = kit::Tone::Leave,
                          .size = 140,
                          .onClick = kit::Call(screen, &LumoPassScreen::OnCloseClick)});

    // The footer keeps its height, so the list's last row stays clear of the button when it shows.
    auto bottom = Object::Create("BottomPanel", root);
    // Mirrors the header: stretched along the bottom edge, with the pivot there, so it rises 280
    // from the bottom.
    bottom->Rect().SetAnchors({0, 0}, {1, 0});
    bottom->Rect().SetPivot({0.5f, 0});
    bottom->Rect().SetSizeDelta({0, kBottomPanelHeight});
    bottom->Rect().SetAnchoredPosition({0, 0});
    screen->bottomPanel = bottom;
    auto claimAll = kit::Button(bottom, {.name = "claim-all",
                                         .label = "Claim All",
                                         .at = {0, 10},
                                         .tone = kit::Tone::Reward,
                                         .size = {620, 180},
                                         .fontSize = 64,
                                         .onClick = kit::Call(screen, &LumoPassScreen::OnClickActivateBtn)});
    screen->buttonText = kit::LabelOf(claimAll);
    screen->activateBtn = claimAll->GetObjectRef();
    // Hides the button alone. The panel around it stays active, as its height is still needed.
    claimAll->GetObject().SetActive(false);

    // Over everything: the catcher that closes the tooltip, and the tooltip itself. While the tooltip shows,
    // the catcher is the screen's one way to close, so it goes by that name.
    auto catcher = kit::Fill(root, "close");
    auto catcherImage = catcher->Add<engine::ui::Image>();
    catcherImage->color = engine::Color::Clear();
    auto catcherButton = catcher->Add<kit::QuillonButton>();
    catcherButton->targetGraphic = catcherImage;
    catcherButton->onClick.Add(kit::Call(screen, &LumoPassScreen::OnClickInfoCloseBtn), screen);
    // Must start inactive: it spans the whole screen above the list and both panels, and would
    // swallow every tap meant for them.
    catcher->SetActive(false);
    screen->toolTipCloseBtn = catcher;
    // Added last, above the catcher, so the bubble is not covered by the layer that closes it.
    screen->toolTip = ToolTip(root);
    (void)kCanvas;
    return root;
}

}  // namespace Quillon
