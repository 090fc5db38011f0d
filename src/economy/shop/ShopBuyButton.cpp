/*
 * Fills a pack card and grants its contents on a tap. Either SetupPack overload writes the labels
 * and also stores the amounts in buttonPurchaseData, and Buy reads that record, not the labels.
 * OnEnable and OnDisable connect and disconnect the button, so a tap counts only while the card is
 * enabled. Widgets may be missing from a card; the helpers skip them.
 */
#include "economy/shop/ShopBuyButton.h"

#include "economy/shop/ShopScreen.h"

namespace Quillon {

namespace {
void Write(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
void SetPicture(const engine::Ref<engine::ui::Image>& image, const std::string& picture) {
    if (image) image->picture = picture;
}
}  // namespace

void ShopBuyButton::SetupPack(std::int32_t coins, std::int32_t undo, std::int32_t shufle, std::int32_t retPowerups,
                              float /*price*/, Bundletype type, bool isMostPopular, std::int32_t life,
                              const std::string& displayName) {
    Write(coinsTxt, std::to_string(coins));
    Write(undoPowerUps, std::to_string(undo));
    Write(shufflePowerUps, std::to_string(shufle));
    Write(returnPowerUps, std::to_string(retPowerups));
    Write(bundleName, displayName);
    Write(priceTxt, ShopRules::kPriceLabel);
    bundleType = type;
    // This call is virtual, so a derived card looks the identifier up in its own table.
    AssignBundleId(type);

    // Without an open shop or a matching entry the pointer stays null, and the three pictures are
    // cleared instead of keeping those of an earlier pack.
    const SpriteImageData* art = nullptr;
    if (auto shop = ShopScreen::Instance) art = shop->spriteData.Find(type);
    SetPicture(mainBgHolder, art ? art->mainBG : std::string{});
    SetPicture(subBgHolder, art ? art->subImageHolder : std::string{});
    SetPicture(packImage, art ? art->packImage : std::string{});

    if (mostPopularTag) mostPopularTag->SetActive(isMostPopular);
    // The life time is in minutes and is shown in whole hours: 120 appears as "2 h" and 90 as "1
    // h", while the full minutes go into the purchase record.
    if (life != 0) {
        if (lifeHolder) lifeHolder->SetActive(true);
        Write(lifeTxt, ShopRules::LifeHoursText(life));
    } else {
        Write(lifeTxt, "0");
        if (lifeHolder) lifeHolder->SetActive(false);
    }
    buttonPurchaseData = ButtonPurchaseData(coins, retPowerups, undo, shufle, static_cast<float>(life));
}

void ShopBuyButton::SetupPack(std::int32_t coins, float /*price*/, CoinPackType type) {
    coinPackType = type;
    AssignCoinPackId(type);
    Write(coinsTxt, std::to_string(coins));
    Write(priceTxt, ShopRules::kPriceLabel);
    buttonPurchaseData = ButtonPurchaseData(coins);
}

// Clearing the coin pack type keeps a card from counting as both kinds; AssignCoinPackId does the
// reverse. A type without an identifier leaves the earlier values.
void ShopBuyButton::AssignBundleId(Bundletype type) {
    auto id = ShopTables::BundleId(type);
    if (id.empty()) return;
    productId = std::string(id);
    coinPackType = CoinPackType::None;
}

void ShopBuyButton::AssignCoinPackId(CoinPackType type) {
    auto id = ShopTables::CoinPackId(type);
    if (id.empty()) return;
    productId = std::string(id);
    bundleType = Bundletype::None;
}

void ShopBuyButton::Buy() {
    ShopRules::Grant(buttonPurchaseData);
}

void ShopBuyButton::OnEnable() {
    // The test for 0 stops a second connection, which would grant the pack twice for one tap. The
    // handler calls the virtual Buy, so derived cards run their own version.
    if (buyButton && buyHandler_ == 0) buyHandler_ = buyButton->onClick.Add([this] { Buy(); }, this);
}

void ShopBuyButton::OnDisable() {
    if (buyButton && buyHandler_ != 0) buyButton->onClick.Remove(buyHandler_);
    // Reset to 0 so that the next OnEnable connects again.
    buyHandler_ = 0;
}

}  // namespace Quillon
