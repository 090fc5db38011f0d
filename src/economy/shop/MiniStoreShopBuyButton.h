#pragma once

// A card of the mini store: a shop card with the rush-pack identifiers and a discount sticker.

#include "economy/shop/ShopBuyButton.h"

namespace Quillon {

class MiniStoreShopBuyButton : public ShopBuyButton {
public:
    engine::Ref<engine::Object> discountPriceHolder;
    engine::Ref<engine::Object> discountSticker;
    engine::Ref<engine::ui::Label> beforeDiscountPriceText;
    engine::Ref<engine::ui::Label> afterDiscountPriceText;
    engine::Ref<engine::ui::Label> discountText;
    engine::Ref<engine::ui::Label> currencyText;

    void AssignBundleId(Bundletype type) override;
    void SetUpPack(const MiniStoreBundle& bundle);
    // The shop card's grant, then the mini store closes.
    void Buy() override;
};

}  // namespace Quillon
