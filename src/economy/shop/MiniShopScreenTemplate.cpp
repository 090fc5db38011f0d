/*
 * Builds the mini store with three pack cards and fills in the refs that MiniShopScreen and the
 * card class write to. The texts and amounts set here are placeholders that SetUpPack replaces
 * once a list has been chosen. The discount widgets and the description are built hidden and
 * switched on later. The pack lists come from the static tables, which therefore have to be set
 * before a store is opened.
 */
#include "economy/shop/MiniShopScreen.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

using engine::Ref;

constexpr int kCards = 3;
constexpr float kCardHeight = 380;

// A rush pack: its name and picture, the three power-ups, a discount sticker and the green button. The
// coins it grants come with the pack and have no label of their own.
Ref<MiniStoreShopBuyButton> RushCard(Ref<engine::Object> panel, int index) {
    // Cards are 420 apart, their height plus a gap of 40, so the three stand at 330, -90 and -510.
    // The last one is highlighted.
    const float y = 330 - index * (kCardHeight + 40);
    auto card = kit::Card(panel, {.name = "Pack" + std::to_string(index),
                                  .at = {0, y},
                                  .size = {900, kCardHeight},
                                  .highlight = index == kCards - 1});
    auto buy = card->Add<MiniStoreShopBuyButton>();
    kit::Picture(card, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {-300, 0}, .size = {280, 280}});
    // The array is sized by kCards, so a higher count needs more pictures here; a missing entry
    // would be a null pointer.
    static const char* const kPictures[kCards] = {"art/icons/coins.svg", "art/chests/level_closed.svg",
                                                  "art/chests/month_closed.svg"};
    buy->packImage =
        kit::Picture(card, {.name = "PackImage", .picture = kPictures[index], .at = {-300, 0}, .size = {220, 220}});
    buy->bundleName = kit::Heading(card, {.text = "Rush", .at = {130, 125}, .size = {560, 80}, .name = "BundleName"});
    // Builds one reward icon and returns its amount label, which is the part that changes with the
    // pack. The names differ between card and data: SuperUndo shows returnPowerUps and Mixer shows
    // shufflePowerUps.
    auto item = [&](const char* name, const char* icon, float x) {
        return kit::RewardItem(card,
                               {.name = name, .icon = kit::art::Icon(icon), .amount = "x0", .at = {x, 10}, .size = 130})
            .amount;
    };
    buy->returnPowerUps = item("SuperUndo", "super_undo", -40);
    buy->undoPowerUps = item("Undo", "undo", 100);
    buy->shufflePowerUps = item("Mixer", "mixer", 240);
    // ShopBuyButton::OnEnable connects Buy only if this ref is set by the time it runs.
    buy->buyButton =
        kit::Button(card, {.name = "buy", .label = ShopRules::kPriceLabel, .at = {130, -120}, .size = {380, 140}});
    buy->priceTxt = kit::LabelOf(buy->buyButton);
    // A discounted pack shows its price under the sticker instead.
    auto holder = kit::Place(buy->buyButton->GetObjectRef(), "DiscountPrice", {}, {380, 140});
    buy->afterDiscountPriceText =
        kit::Heading(holder, {.text = ShopRules::kPriceLabel, .size = {340, 90}, .name = "AfterDiscount"});
    buy->discountPriceHolder = holder;
    holder->SetActive(false);
    auto sticker = kit::Place(card, "DiscountSticker", {380, 150}, {170, 170});
    kit::Picture(sticker, {.name = "Star", .picture = kit::art::Icon("star"), .size = {170, 170}});
    // The number stands apart from the "% off" line, so SetUpPack writes the bare figure: a
    // discount of 20 is written as "20".
    buy->discountText =
        kit::Label(sticker, {.text = "0", .at = {0, 10}, .size = {130, 60}, .fontSize = 48, .name = "Discount"});
    kit::Label(sticker, {.text = "% off", .at = {0, -36}, .size = {130, 44}, .fontSize = 40, .name = "Off"});
    buy->discountSticker = sticker;
    sticker->SetActive(false);
    return buy;
}

}  // namespace

engine::Ref<engine::Object> MiniShopScreenTemplate(engine::Ref<engine::Object> parent) {
    auto popup = kit::Popup<MiniShopScreen>(parent, {.title = "Quick Offers",
                                                     .close = &MiniShopScreen::OnCloseClick,
                                                     .size = {1000, 1720},
                                                     .at = {0, 80},
                                                     .name = "MiniStore"});
    // Starts hidden; the screen shows it shortly after opening if a level popup lies beneath.
    auto description = kit::Place(popup->popupPanel, "Description", {0, 620}, {860, 110});
    kit::Body(description, {.text = "Take a pack and keep playing this level!", .size = {860, 100}, .name = "Text"});
    description->SetActive(false);
    popup->buyPackDescriptionTextHolder = description;
    // The position in this list decides which pack a card gets: the first entry of the chosen list
    // goes to the top card.
    for (int i = 0; i < kCards; ++i)
        popup->bundlePacks.push_back(RushCard(popup->popupPanel, i));
    // Both platforms' lists are assigned, and the screen picks one later. Tables replaced after
    // this point reach the stores opened afterwards.
    popup->miniShopDataHolder_Android = MiniShopScreen::tables.miniShopDataHolder_Android;
    popup->miniShopDataHolder_IOS = MiniShopScreen::tables.miniShopDataHolder_IOS;
    return popup->GetObjectRef();
}

}  // namespace Quillon
