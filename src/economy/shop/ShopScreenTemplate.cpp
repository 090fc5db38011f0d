/*
 * Builds the shop window's object tree and gives ShopScreen the means to fill it.
 * ShopScreenTemplate copies the catalogue and the default art into the popup, stores BundleCard
 * and CoinCard as its card makers, and lays out the scrolling viewport and the More button. It
 * makes no cards itself: ShopScreen::LoadPacks calls the stored makers for each listed pack and
 * then SetupPack on the result.
 */
#include "economy/shop/ShopScreen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

using engine::Ref;
using engine::Vec2;

constexpr Vec2 kPanel{1100, 2160};
constexpr float kCardWidth = 980;
constexpr float kBundleHeight = 560;
constexpr float kCoinHeight = 300;

// The size is given twice, as the card's own size and as its preferred size for layout, so that
// the scrolling column keeps the dimensions the card's contents are placed for.
Ref<engine::Object> SizedCard(Ref<engine::Object> list, const char* name, float height, bool highlight = false) {
    auto card = kit::Card(list, {.name = name, .size = {kCardWidth, height}, .highlight = highlight});
    auto element = card->Add<engine::ui::LayoutElement>();
    element->preferredWidth = kCardWidth;
    element->preferredHeight = height;
    return card;
}

// A bundle: its name, its picture, the coins, the three power-ups and the hours of unlimited lives, a
// most-popular ribbon and the green button.
Ref<ShopBuyButton> BundleCard(Ref<engine::Object> list) {
    engine::Construction building;  // the card becomes active with its references set
    auto card = SizedCard(list, "BundleCard", kBundleHeight);
    auto buy = card->Add<ShopBuyButton>();
    buy->mainBgHolder = kit::Picture(card, {.name = "MainBg", .at = {-330, 10}, .size = {280, 280}});
    buy->mainBgHolder->color = engine::Color::Clear();
    buy->subBgHolder = kit::Picture(card, {.name = "SubBg", .at = {-330, 10}, .size = {300, 300}});
    buy->packImage = kit::Picture(card, {.name = "PackImage", .at = {-330, 10}, .size = {230, 230}});
    buy->bundleName =
        kit::Heading(card, {.text = "Bundle", .at = {-150, 210}, .size = {600, 80}, .name = "BundleName"});

    auto contents = kit::Place(card, "Contents", {150, 60}, {620, 220});
    buy->coinsTxt =
        kit::RewardItem(
            contents, {.name = "Coins", .icon = kit::art::Icon("coins"), .amount = "0", .at = {-200, 0}, .size = {170}})
            .amount;
    buy->returnPowerUps =
        kit::RewardItem(
            contents,
            {.name = "SuperUndo", .icon = kit::art::Icon("super_undo"), .amount = "0", .at = {-50, 0}, .size = {150}})
            .amount;
    buy->undoPowerUps =
        kit::RewardItem(contents,
                        {.name = "Undo", .icon = kit::art::Icon("undo"), .amount = "0", .at = {90, 0}, .size = {150}})
            .amount;
    buy->shufflePowerUps =
        kit::RewardItem(
            contents, {.name = "Mixer", .icon = kit::art::Icon("mixer"), .amount = "0", .at = {230, 0}, .size = {150}})
            .amount;
    auto life = kit::RewardItem(
        card,
        {.name = "Life", .icon = kit::art::Icon("life_unlimited"), .amount = "0 h", .at = {-120, -165}, .size = {150}});
    // The life item's root is kept along with its text, so the picture and the hours can be
    // switched as one; of the other rewards only the amount label is kept.
    buy->lifeHolder = life.root;
    buy->lifeTxt = life.amount;

    buy->buyButton =
        kit::Button(card, {.name = "buy", .label = ShopRules::kPriceLabel, .at = {230, -170}, .size = {380, 150}});
    buy->priceTxt = kit::LabelOf(buy->buyButton);

    // Centred at height 262 and 90 tall, the ribbon spans 217 to 307, so it stands 27 above the
    // card's upper edge at 280.
    auto popular = kit::Place(card, "MostPopular", {300, 262}, {400, 90});
    kit::Ribbon(popular, {.name = "Tag", .text = "Most Popular", .width = 400});
    buy->mostPopularTag = popular;
    popular->SetActive(false);
    return buy;
}

// A coin pack: a heap of coins, the amount and the green button.
Ref<ShopBuyButton> CoinCard(Ref<engine::Object> list) {
    // Holds activation back until the references are set, as in BundleCard. Members that only a
    // bundle has, such as bundleName, lifeHolder and mostPopularTag, are not set here, so code
    // shared by both kinds of card has to allow for that.
    engine::Construction building;
    auto card = SizedCard(list, "CoinCard", kCoinHeight);
    auto buy = card->Add<ShopBuyButton>();
    kit::Picture(card, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {-340, 0}, .size = {260, 260}});
    buy->packImage = kit::Picture(
        card, {.name = "PackImage", .picture = kit::art::Icon("coins"), .at = {-340, 0}, .size = {200, 200}});
    buy->coinsTxt =
        kit::Label(card, {.text = "0", .at = {-60, 0}, .size = {300, 100}, .fontSize = 72, .name = "Coins"});
    buy->buyButton =
        kit::Button(card, {.name = "buy", .label = ShopRules::kPriceLabel, .at = {270, 0}, .size = {340, 150}});
    buy->priceTxt = kit::LabelOf(buy->buyButton);
    return buy;
}

}  // namespace

engine::Ref<engine::Object> ShopScreenTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<ShopScreen>(
        parent, {.title = "Shop", .close = &ShopScreen::CloseThis, .size = kPanel, .at = {0, 0}, .name = "ShopScreen"});
    // LoadPacks reads the catalogue, both card makers and scrollRect, so they have to be set
    // before the popup's OnEnable runs. catalogueHolder is a copy: replacing ShopScreen::catalogue
    // later does not change a shop already built.
    popup->catalogueHolder = ShopScreen::catalogue;
    popup->spriteData = ShopScreen::DefaultCardArt();
    popup->bundlePrefab = BundleCard;
    popup->coinPrefab = CoinCard;

    // The list below the title ribbon; More sits in the space its lower offset keeps free.
    auto view = kit::Place(popup->popupPanel, "ViewPort", {}, kPanel);
    // The lower inset is the same defaultBottom that ShopScreen::Show restores, so the first
    // layout and the restored one agree.
    view->Rect().Stretch(40, popup->defaultBottom, 40, 190);
    view->Add<engine::ui::RectMask>();
    auto catchDrags = view->Add<engine::ui::Image>();
    // Fully clear, so it adds nothing to the picture; it gives drags that begin between cards
    // something to land on.
    catchDrags->color = engine::Color::Clear();
    auto scroll = view->Add<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::ScrollRect::Movement::Elastic;

    auto layout = kit::ScrollColumn(scroll, view, true);
    layout->spacing = 36;
    layout->padding = {0, 0, 20, 20};
    popup->scrollRect = scroll;
    popup->viewPort = view;

    // The panel's lower edge lies at -1080, so the button's centre is at -950 and it covers -1025
    // to -875. The viewport begins 250 above the edge, at -830, which leaves 45 free. Changing
    // defaultBottom or the button's height alters that gap.
    auto more = kit::Button(popup->popupPanel, {.name = "more",
                                                .label = "More Offers",
                                                .at = {0, -kPanel.y / 2 + 130},
                                                .tone = kit::Tone::Second,
                                                .size = {520, 150},
                                                .onClick = kit::Call(popup, &ShopScreen::ShowMoreCards)});
    popup->moreButton = more->GetObjectRef();
    return popup->GetObjectRef();
}

}  // namespace Quillon
