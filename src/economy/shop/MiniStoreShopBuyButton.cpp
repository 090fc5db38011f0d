/*
 * Turns a mini store bundle into card texts and into the purchase record that is granted later.
 * SetUpPack has to run before a sale, because Buy hands out what was recorded then. Buy claims the
 * sale from the open store, lets the base class grant it, and reports back so that the store can
 * close.
 */
#include "economy/shop/MiniStoreShopBuyButton.h"

#include "economy/shop/MiniShopScreen.h"

namespace Quillon {

// A type without an identifier changes neither productId nor coinPackType.
void MiniStoreShopBuyButton::AssignBundleId(Bundletype type) {
    auto id = ShopTables::MiniStoreBundleId(type);
    if (id.empty()) return;
    productId = std::string(id);
    coinPackType = CoinPackType::None;
}

void MiniStoreShopBuyButton::SetUpPack(const MiniStoreBundle& bundle) {
    auto write = [](const engine::Ref<engine::ui::Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    write(undoPowerUps, "x" + std::to_string(bundle.undoPowerUps));
    write(shufflePowerUps, "x" + std::to_string(bundle.shufflePowerUps));
    write(returnPowerUps, "x" + std::to_string(bundle.returnPowerUps));
    write(bundleName, bundle.displayName);
    bundleType = bundle.bundleType;
    AssignBundleId(bundle.bundleType);
    write(priceTxt, ShopRules::kPriceLabel);
    write(afterDiscountPriceText, ShopRules::kPriceLabel);
    if (bundle.availableForDiscount) {
        if (priceTxt) priceTxt->GetObject().SetActive(false);
        if (discountPriceHolder) discountPriceHolder->SetActive(true);
        if (discountSticker) discountSticker->SetActive(true);
        write(discountText, std::to_string(bundle.discount));
    } else {
        // The opposite state is written out in full, so a card that showed a discount before goes
        // back to the plain price.
        if (priceTxt) priceTxt->GetObject().SetActive(true);
        if (discountPriceHolder) discountPriceHolder->SetActive(false);
        if (discountSticker) discountSticker->SetActive(false);
    }
    // The coins are granted although the card writes no coin label.
    buttonPurchaseData =
        ButtonPurchaseData(bundle.coins, bundle.returnPowerUps, bundle.undoPowerUps, bundle.shufflePowerUps, 0);
}

void MiniStoreShopBuyButton::Buy() {
    auto store = MiniShopScreen::Instance;
    // One pack per mini store, however fast the taps come.
    if (store && !store->TakePurchase()) return;
    // The grant comes before the report, so the rewards are there when the level continues.
    // Without an open store the pack is still granted, and nothing is closed.
    ShopBuyButton::Buy();
    if (store) store->OnPackBought();
}

}  // namespace Quillon
