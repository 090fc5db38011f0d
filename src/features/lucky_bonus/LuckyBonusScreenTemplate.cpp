/*
 * Builds the lucky-bonus window as a tree of objects and stores its parts in the screen component,
 * which runs the game on them. The template function creates the screen and then calls one builder
 * after another, passing the screen so that they can fill its fields. Later siblings draw in
 * front, so the order of those calls is also the order of the layers. Board content is read once
 * per build and decides the tiles, while the ladder's length decides the cards. Several parts
 * start inactive, at scale zero or away from their resting place, with markers giving the places
 * to move between.
 */
#include <memory>
#include <string>

#include "board/hud/TileMatchEffect.h"
#include "economy/tables/FeatureTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SnapScrollView.h"
#include "features/lucky_bonus/LuckyBonusScreen.h"
#include "features/lucky_bonus/LuckyBonusWindows.h"
#include "framework/kit/Art.h"
#include "framework/kit/Kit.h"
#include "framework/state/QuillonConfig.h"
#include "framework/timers/TimerHandler.h"

namespace Quillon {

using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {

// Places in this code are canvas units from the parent's centre with y upwards: the header rests
// at 880, the bar at -500.
constexpr Vec2 kCanvas = engine::RectTransform::CanvasSize;
constexpr Vec2 kCardSize{360, 420};
constexpr float kCardSpacing = 40;
constexpr float kTileSize = 220;          // on the board
constexpr float kBarTileSize = 180;       // in the bar, whose slots are luckyBonusTileSize apart
constexpr float kColumnStep = 330;        // between the columns' centres
// With tiles 220 high, a step of 130 lets the tile in front cover the lowest 90 units of the one
// behind it. A step of 220 or more would end the overlap.
constexpr float kTileRise = 130;          // each tile lower in a column sits this much higher
constexpr float kColumnSlideFrom = 1400;  // columns start right of the screen and slide in

// A tile: the plate (its first child, which takes the taps), the face on it and the grey cover. A board
// tile's face is its content picture over the whole plate; a bar tile's is the picked picture inside it.
Ref<LuckyTileEntity> Tile(Ref<Object> parent, const std::string& name, const std::string& face, float size,
                          float faceShare) {
    // The root carries the component and the place; what the player sees hangs under the plate, so
    // the face and the cover follow it. With a size of 180 and a share of 0.74 the face is about
    // 133 units wide, which leaves a rim of the plate around it.
    auto root = kit::Place(parent, name, {0, 0}, {size, size});
    auto tile = root->Add<LuckyTileEntity>();
    auto bg = kit::Fill(root, "Bg");
    auto plate = bg->Add<engine::ui::Image>();
    plate->picture = "art/tile/frame.svg";
    tile->bg = bg;
    tile->tileSprite =
        kit::Picture(bg, {.name = "Face", .picture = face, .size = {size * faceShare, size * faceShare}});
    // Created after the face so that it draws over it, and stretched to the full square so that no
    // edge of the plate stays uncovered.
    auto cover = kit::Picture(
        bg, {.name = "Grey", .picture = "art/tile/cover.svg", .size = {size, size}, .preserveAspect = false});
    tile->greyOverlay = cover->GetObjectRef();
    return tile;
}

// A single burst of gold stars at time 0. It neither starts on enable nor loops, so nothing shows
// until the system is played, and it can be played again for the next match or win.
Ref<engine::ui::ParticleSystem> Sparkles(Ref<Object> parent, const char* name, Vec2 at, int count) {
    auto object = kit::Place(parent, name, at, {10, 10});
    auto particles = object->Add<engine::ui::ParticleSystem>();
    particles->playOnEnable = false;
    particles->looping = false;
    particles->picture = kit::art::Icon("star");
    particles->bursts = {{0, count}};
    particles->lifetime = {0.6f, 1.2f};
    particles->speed = {400, 900};
    particles->size = {40, 80};
    particles->drag = 2.5f;
    particles->angularVelocity = {-180, 180};
    const engine::Color gold = kit::Rgb(0xffd45c);
    // The stars keep their hue and fade through alpha alone. Together with the end size factor, a
    // star born at 80 units shrinks to 32 as it vanishes.
    particles->startColor = gold;
    particles->endColor = gold.WithAlpha(0);
    particles->endSizeFactor = 0.4f;
    return particles;
}

// An object with a place and no picture. A marker's coordinates can be compared directly with
// those of a part when both have the same parent, or parents that fill the same area.
Ref<Object> Marker(Ref<Object> parent, const std::string& name, Vec2 at) {
    return kit::Place(parent, name, at, {10, 10});
}

// Lays out the ladder as a horizontally scrolling strip inside a clipped view. The cards join
// rewardObjects in ladder order, so an index there is also the card's position on the ladder.
void BuildCards(Ref<LuckyBonusScreen> screen, Ref<Object> header) {
    auto view = kit::Place(header, "Cards", {0, -65}, {kCanvas.x, kCardSize.y + 60});
    // This image draws nothing, but gives the view a surface for drags that begin between the
    // cards.
    auto catcher = view->Add<engine::ui::Image>();
    catcher->color = engine::Color::Clear();
    view->Add<engine::ui::RectMask>();
    auto strip = Object::Create("Strip", view);
    // Anchored to the view's left edge and stretched over its height, so the zero height in the
    // size below means as tall as the view, and extra width grows to the right.
    strip->Rect().SetAnchors({0, 0}, {0, 1});
    strip->Rect().SetPivot({0, 0.5f});
    auto layout = strip->Add<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = kCardSpacing;
    layout->childAlignment = engine::ui::Align::MiddleLeft;
    screen->horizontalLayoutGroup = layout;
    auto scroll = view->Add<engine::ui::SnapScrollView>();
    scroll->content = strip;
    scroll->horizontal = true;
    scroll->vertical = false;
    screen->scrollSnap = scroll;

    const float padding = static_cast<float>(
        LuckyBonusScreen::RewardContentPadding(static_cast<int>(kCanvas.x), static_cast<int>(kCanvas.y)));
    const int cards = static_cast<int>(LuckyBonusRewardData::Ladder().size());
    // The width is worked out by hand from the card count: five cards take 5 * 360 + 4 * 40 = 1960
    // units, plus the padding at both ends. A change to the card size or spacing must go through
    // the constants, or the scroll range no longer fits the cards.
    strip->Rect().SetSizeDelta({2 * padding + cards * kCardSize.x + (cards - 1) * kCardSpacing, 0});
    strip->Rect().SetAnchoredPosition({0, 0});
    for (int i = 0; i < cards; ++i) {
        auto card = Object::Create("Card" + std::to_string(i), strip);
        card->Rect().SetSizeDelta(kCardSize);
        auto item = card->Add<LuckyBonusRewardItem>();
        // The item keeps both backgrounds so that it can change between them later; the image
        // itself starts with the plain one.
        item->bgSprite = kit::art::Kit("card");
        item->chestBgSprite = kit::art::Kit("card_gold");
        auto bg = kit::Fill(card, "Bg");
        item->bgPanelImage = kit::detail::Sliced(bg, item->bgSprite, kit::detail::kCardBorders, true);
        auto tap = card->Add<kit::QuillonButton>();
        tap->targetGraphic = item->bgPanelImage;
        tap->onClick.Add(kit::Call(item, &LuckyBonusRewardItem::OnClickReward));
        kit::Label(card, {.text = "Step " + std::to_string(i + 1),
                          .at = {0, 150},
                          .size = {300, 60},
                          .fontSize = kit::type::Small,
                          .name = "Step"});
        item->rewardImg = kit::Picture(card, {.name = "Reward", .at = {0, 10}, .size = {190, 190}});
        item->rewardCountText = kit::Heading(card, {.text = "x1", .at = {0, -140}, .size = {300, 80}, .name = "Count"});
        item->infoImg =
            kit::Picture(card, {.name = "Info", .picture = kit::art::Icon("info"), .at = {130, 160}, .size = {70, 70}})
                ->GetObjectRef();
        item->completeImg = kit::Picture(
            card, {.name = "Done", .picture = kit::art::Icon("check"), .at = {110, -50}, .size = {130, 130}});
        item->completeImg->GetObject().SetActive(false);
        // A card starts switched off but is still listed, so the positions in rewardObjects hold
        // whether or not a card is showing.
        card->SetActive(false);
        screen->rewardObjects.push_back(item);
    }
}

// Fills the three columns in one loop through parallel arrays of pointers to the content's lists
// and the controller's fields. The four arrays must keep the same column order, or tiles would
// land under another column's panel or marker.
void BuildBoard(Ref<LuckyBonusScreen> screen, Ref<Object> panel, const LuckyBoardContent& content) {
    auto boardObject = kit::Place(panel, "Board", {0, 40}, {kCanvas.x, 900});
    auto board = boardObject->Add<LuckyBonusBoardController>();
    screen->luckyBonusBoardController = board;
    const std::vector<LuckyTileContent>* columns[] = {&content.columnOneTiles, &content.columnTwoTiles,
                                                      &content.columnThreeTiles};
    std::vector<Ref<LuckyTileEntity>>* lists[] = {&board->columnOneTiles, &board->columnTwoTiles,
                                                  &board->columnThreeTiles};
    Ref<Object>* panels[] = {&board->columnOneTilePanel, &board->columnTwoTilePanel, &board->columnThreeTilePanel};
    Ref<Object>* markers[] = {&board->columnOneTilePanelToPos, &board->columnTwoTilePanelToPos,
                              &board->columnThreeTilePanelToPos};
    for (int c = 0; c < 3; ++c) {
        // Columns 0, 1 and 2 come out at -330, 0 and 330.
        const float x = (static_cast<float>(c) - 1) * kColumnStep;
        *markers[c] = Marker(boardObject, "Column" + std::to_string(c + 1) + "To", {x, 0});
        // Only the start is shifted. The middle column begins at 1400 while its marker stays at 0,
        // so the marker alone tells where the column belongs.
        auto column =
            kit::Place(boardObject, "Column" + std::to_string(c + 1), {x + kColumnSlideFrom, 0}, {kTileSize, 900});
        *panels[c] = column;
        const auto& tiles = *columns[c];
        // The size is unsigned, so subtracting 1 from an empty column would wrap to a huge number;
        // the check gives a height of 0 instead.
        const float height = static_cast<float>(tiles.size() > 0 ? tiles.size() - 1 : 0) * kTileRise;
        // Index 0 is the bottom of the pile, drawn first and highest; the top tile stands in front.
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            auto tile = Tile(column, "Tile" + std::to_string(i), "art/" + tiles[i].tileSprite, kTileSize, 1.0f);
            tile->unitsPerSecondToMoveTile = tiles[i].unitsPerSecondToMoveTile;
            // Centres the pile on the column: three tiles stand at 130, 0 and -130. Since the
            // board sits at 40, four tiles reach up to 345, just under the caption's lower edge at
            // 370, while a fifth would reach 410 and run into it.
            tile->GetObject().Rect().SetAnchoredPosition({0, height / 2 - static_cast<float>(i) * kTileRise});
            // The list keeps the drawing order, so its last entry is the tile in front.
            lists[c]->push_back(tile);
        }
    }
}

// Builds the tray, its slots, the parent of the collected tiles and the match bursts. The bar
// starts 1000 units below its marker.
void BuildBar(Ref<LuckyBonusScreen> screen, Ref<Object> panel) {
    constexpr auto kSlots = static_cast<float>(LuckyBonusScreen::kBarSlots);
    const float width = kSlots * QuillonConfig::luckyBonusTileSize + 60;
    screen->bottomCollectionPanelToPosition = Marker(panel, "BarTo", {0, -500});
    auto bar = kit::Place(panel, "Bar", {0, -1500}, {width, 250});
    screen->bottomCollectionPanel = bar;
    kit::detail::Sliced(kit::Fill(bar, "Tray"), kit::art::Kit("panel"), kit::detail::kPanelBorders);
    for (int i = 0; i < static_cast<int>(kSlots); ++i) {
        // Spreads the slots evenly around the bar's centre: with five, slot 0 is two tile sizes to
        // the left, slot 2 in the middle and slot 4 two to the right.
        const Vec2 at{(static_cast<float>(i) - (kSlots - 1) / 2) * QuillonConfig::luckyBonusTileSize, 0};
        auto slot = kit::Picture(bar, {.name = "Slot" + std::to_string(i),
                                       .picture = kit::art::Kit("pill"),
                                       .at = at,
                                       .size = {kBarTileSize, kBarTileSize},
                                       .preserveAspect = false});
        slot->color = kit::Rgb(0xf1e2c4);
    }
    // The tiles stand from the left slot on: slot i at i * tile size - 10.
    auto tiles = kit::Place(bar, "Tiles", {-(kSlots - 1) / 2 * QuillonConfig::luckyBonusTileSize + 10, 0}, {10, 10});
    // The 10 added to this parent's place cancels the 10 taken off in the slot formula. Tile 3
    // lands at -2 + 3 = 1 tile size from the centre, exactly on slot 3. Change one and the other
    // must follow.
    screen->bottomCollectionParent = tiles;
    // A burst over each slot, played over a triple as it goes.
    auto effects = kit::Place(bar, "MatchEffects", {0, 0}, {10, 10});
    // Sharing the tiles' origin lets the same destination function place both, and a burst's index
    // equals its slot's index.
    effects->Rect().SetAnchoredPosition(tiles->Rect().AnchoredPosition());
    auto matchEffect = effects->Add<TileMatchEffect>();
    for (int i = 0; i < static_cast<int>(kSlots); ++i)
        matchEffect->bursts.push_back(
            Sparkles(effects, "Burst", LuckyBonusScreen::GetDestinationPointInBottomCollectionsBar(i), 14));
    // Captures nothing, so it can be called long after this builder has returned. Each call makes
    // a new tile under the parent it is given.
    screen->bottomTileTemplate = [](Ref<Object> parent) {
        auto tile = Tile(parent, "BarTile", "", kBarTileSize, 0.74f);
        tile->greyOverlay->SetActive(false);
        tile->isInteractable = false;
        // Bar tiles only show; they take no taps.
        if (auto plate = tile->bg->Get<engine::ui::Image>()) plate->raycastTarget = false;
        return tile;
    };
}

// The dimming layer fills the window and the holder waits 1800 units above its marker. Switching
// the panel on shows the dimming at once, but the holder must still be moved into view.
void BuildTryAgain(Ref<LuckyBonusScreen> screen, Ref<Object> root) {
    auto panel = kit::Fill(root, "TryAgain");
    auto dim = panel->Add<engine::ui::Image>();
    dim->color = kit::palette::Backdrop;
    screen->tryAgainPanel = panel;
    screen->tryAgainHolderToPos = Marker(panel, "HolderTo", {0, 0});
    auto holder = kit::Place(panel, "Holder", {0, 1800}, {900, 520});
    screen->tryAgainHolder = holder;
    kit::Card(holder, {.name = "Card", .size = {900, 520}});
    kit::Ribbon(holder, {.name = "Title", .text = "So close!", .at = {0, 250}, .width = 760, .tone = kit::Tone::Leave});
    kit::Picture(holder, {.name = "Icon", .picture = kit::art::Icon("lucky_bonus"), .at = {0, 50}, .size = {200, 200}});
    kit::Body(holder,
              {.text = "Try again, luck is on your side!", .at = {0, -140}, .size = {800, 120}, .name = "Message"});
    panel->SetActive(false);
}

// The sparkles are made before the image, so they burst out from behind it.
void BuildReward(Ref<LuckyBonusScreen> screen, Ref<Object> root) {
    auto stage = kit::Place(root, "Reward", {0, -40}, {900, 900});
    screen->rewardBonusParticle = Sparkles(stage, "RewardSparkles", {0, 0}, 30);
    auto image = kit::Picture(stage, {.name = "RewardImage", .at = {0, 0}, .size = {420, 420}});
    // The heading grows and goes with the reward.
    kit::Ribbon(image->GetObjectRef(), {.name = "Won", .text = "You won!", .at = {0, 290}, .width = 640});
    // The reward is hidden twice, by scale and by being inactive, so showing it takes both
    // activation and growth. The claim button below is at scale zero but stays active, so scaling
    // alone brings it up.
    image->GetObject().Rect().SetLocalScale(0.0f);
    image->GetObject().SetActive(false);
    screen->rewardImg = image;
    auto claim = kit::Button(root, {.name = "claim",
                                    .label = "Claim",
                                    .at = {0, -500},
                                    .size = {520, 180},
                                    .onClick = kit::Call(screen, &LuckyBonusScreen::OnClaimBtnClicked)});
    claim->GetObject().Rect().SetLocalScale(0.0f);
    screen->claimButton = claim;
    screen->claimButtonParticle = Sparkles(claim->GetObjectRef(), "ClaimSparkles", {0, 0}, 18);
}

void BuildCompleteMessage(Ref<LuckyBonusScreen> screen, Ref<Object> root) {
    auto card = kit::Card(root, {.name = "Finished", .at = {0, -160}, .size = {940, 760}});
    kit::Ribbon(card, {.name = "Title", .text = "All Done!", .at = {0, 370}, .width = 800});
    kit::Picture(card, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 120}, .size = {420, 420}});
    kit::Picture(card, {.name = "Icon", .picture = kit::art::Icon("trophy"), .at = {0, 120}, .size = {260, 260}});
    screen->messageText = kit::Body(card, {.text = "", .at = {0, -190}, .size = {820, 240}, .name = "Message"});
    screen->completeMessagePanel = card;
    card->SetActive(false);
}

// The closer is made before the panel so that the bubble draws in front of it. The two are
// separate siblings and both start inactive, so they have to be switched on and off together.
void BuildToolTip(Ref<LuckyBonusScreen> screen, Ref<Object> root) {
    // While the tooltip shows, this is the screen's one way to close, so it goes by that name.
    auto closer = kit::Fill(root, "close");
    auto catcher = closer->Add<engine::ui::Image>();
    catcher->color = engine::Color::Clear();
    auto tap = closer->Add<kit::QuillonButton>();
    tap->targetGraphic = catcher;
    tap->onClick.Add(kit::Call(screen, &LuckyBonusScreen::OnClickToolTipClose));
    screen->toolTipCloseButton = closer;
    closer->SetActive(false);

    auto panel = kit::Place(root, "ToolTip", {0, 500}, {760, 260});
    kit::Tooltip(panel, {.name = "Bubble", .text = "", .at = {0, 0}, .width = 760, .height = 240});
    // The row has room for three rewards joined by two pluses: 3 * 180 + 2 * 60 + 4 * 10 = 700 of
    // 720 units. A fourth reward with its plus would need 950.
    auto rows = kit::Place(panel, "Rows", {0, 10}, {720, 200});
    auto layout = rows->Add<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = engine::ui::Align::MiddleCenter;
    auto tooltip = panel->Add<LuckyBonusToolTip>();
    tooltip->parent = rows;
    tooltip->rewardObject = [](Ref<Object> parent) {
        auto row = Object::Create("Row", parent);
        row->Rect().SetSizeDelta({180, 180});
        kit::Picture(row, {.name = "Icon", .at = {0, 24}, .size = {120, 120}});
        kit::Heading(row,
                     {.text = "x1", .at = {0, -60}, .size = {180, 60}, .fontSize = kit::type::Small, .name = "Amount"});
        // Handed back inactive, so the caller can fill in the icon and amount before switching it
        // on. The plus below works the same way.
        row->SetActive(false);
        return row;
    };
    tooltip->plusObject = [](Ref<Object> parent) {
        auto plus = Object::Create("Plus", parent);
        plus->Rect().SetSizeDelta({60, 180});
        kit::Picture(plus, {.name = "Plus", .picture = kit::art::Kit("plus"), .size = {56, 56}});
        plus->SetActive(false);
        return plus;
    };
    screen->luckyBonusToolTip = tooltip;
    screen->toolTipPanel = panel;
    panel->SetActive(false);
}

// The pointer is created on first use, so content may be set at any point of startup, and it stays
// null until then.
std::shared_ptr<const LuckyBoardContent>& Board() {
    static std::shared_ptr<const LuckyBoardContent> board;
    return board;
}

}  // namespace

// Replaces the whole content at once. Screens already built keep their tiles, since the template
// reads the board only while building.
void SetLuckyBoardContent(LuckyBoardContent content) {
    Board() = std::make_shared<const LuckyBoardContent>(std::move(content));
}

Ref<Object> LuckyBonusScreenTemplate(Ref<Object> parent) {
    auto screen =
        kit::Screen<LuckyBonusScreen>(parent, {.name = "LuckyBonusScreen", .background = "art/themes/bg_3.svg"});
    auto root = screen->GetObjectRef();
    // Works on its own copy, and falls back to default content when none has been set, so the
    // pointer is never followed while null.
    const LuckyBoardContent content = Board() ? *Board() : LuckyBoardContent{};

    screen->luckyBonusRewardData = root->Add<LuckyBonusRewardData>();
    auto picker = root->Add<LuckyBonusProbabilityController>();
    // Adds the same folder prefix as the board's tiles get, so the content must name its pictures
    // relative to that folder.
    for (const auto& image : content.tileImages)
        picker->tileImages.push_back("art/" + image);
    screen->luckyBonusProbabilityController = picker;
    screen->luckyBonusSoundHandler = root->Add<LuckyBonusSoundHandler>();

    // The header: the title, the time left, and the ladder's cards sliding in from above.
    screen->topRewardPanelFromPos = Marker(root, "HeaderFrom", {0, 1700});
    screen->topRewardPanelToPos = Marker(root, "HeaderTo", {0, 880});
    // The header is built at its resting place, the same as HeaderTo, unlike the bar and the
    // columns, which are built away from theirs.
    auto header = kit::Place(root, "Header", {0, 880}, {kCanvas.x, 720});
    screen->topRewardPanel = header;
    kit::Ribbon(header, {.name = "Title", .text = "Lucky Bonus", .at = {0, 290}, .width = 760});
    auto timer = root->Add<TimerHandler>();
    timer->timerType = TimerType::LuckyBonus;
    auto clock = kit::Place(header, "TimeLeft", {0, 195}, {420, 90});
    kit::detail::Sliced(kit::Fill(clock, "Plate"), kit::art::Kit("pill"), kit::detail::kPillBorders);
    kit::Picture(clock, {.name = "Clock", .picture = kit::art::Icon("clock"), .at = {-160, 0}, .size = {70, 70}});
    timer->timerText = kit::Label(
        clock, {.text = "0m 0s", .at = {30, 2}, .size = {300, 60}, .fontSize = kit::type::Small, .name = "Timer"});
    screen->timerHandler = timer;
    BuildCards(screen, header);

    auto play = kit::Fill(root, "TileSelection");
    screen->tileSelectionPanel = play;
    // The caption goes with the board: it asks nothing of a player looking at a won reward or a finished
    // ladder. The panel fills the window, so the markers' places hold for it.
    screen->topRewardCreativeFromPos = Marker(root, "CaptionFrom", {-1400, 420});
    screen->topRewardCreativeToPos = Marker(root, "CaptionTo", {0, 420});
    auto caption = kit::Place(play, "Caption", {0, 420}, {1000, 100});
    kit::Heading(caption, {.text = "Clear the board to win!", .size = {1000, 90}, .name = "CaptionText"});
    screen->topRewardCreative = caption;
    // The board comes before the bar, so the bar draws in front where their areas overlap.
    BuildBoard(screen, play, content);
    BuildBar(screen, play);

    BuildReward(screen, root);
    BuildCompleteMessage(screen, root);
    BuildTryAgain(screen, root);
    BuildToolTip(screen, root);
    // Added last so that it stays in front of the panels, the dimming included. At 150 units wide
    // it leaves 35 units to the right edge of the canvas and 55 to the top.
    kit::IconButton(root, {.name = "close",
                           .icon = kit::art::Kit("close_mark"),
                           .at = {kCanvas.x / 2 - 110, kCanvas.y / 2 - 130},
                           .tone = kit::Tone::Leave,
                           .size = 150,
                           .onClick = kit::Call(screen, &LuckyBonusScreen::OnCloseClick)});
    return root;
}

}  // namespace Quillon
