/*
 * Declares the card as a set of widget refs plus a record of what it sells. A template fills in
 * the refs, SetupPack fills the card, and a tap on the button leads to Buy. Derived cards change
 * the identifier lookup and the purchase through the two virtual methods.
 */
#pragma once

// A pack card of the shop: the pack's contents with their icons and amounts, and a button that hands
// them to the player at once. The mini store's cards build on it.

#include "economy/shop/ShopRules.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/widgets/QuillonButton.h"

#include <cstdint>
#include <string>

namespace Quillon {

class ShopBuyButton : public engine::Component {
public:
    // The refs may stay empty: the mini store's cards set no coin, life or background widgets.
    engine::Ref<engine::ui::Label> coinsTxt;
    engine::Ref<engine::ui::Label> undoPowerUps;
    engine::Ref<engine::ui::Label> shufflePowerUps;
    engine::Ref<engine::ui::Label> returnPowerUps;
    engine::Ref<engine::ui::Label> lifeTxt;
    engine::Ref<engine::ui::Label> bundleName;
    engine::Ref<engine::ui::Label> priceTxt;
    engine::Ref<UI::Component::QuillonButton> buyButton;
    engine::Ref<engine::Object> lifeHolder;
    engine::Ref<engine::Object> mostPopularTag;
    engine::Ref<engine::ui::Image> mainBgHolder;
    engine::Ref<engine::ui::Image> subBgHolder;
    engine::Ref<engine::ui::Image> packImage;

    // Assigning an identifier of one kind sets the other kind to None.
    Bundletype bundleType = Bundletype::None;
    CoinPackType coinPackType = CoinPackType::None;
    std::string productId;
    // What Buy grants. It has to be refilled whenever the labels are, or the card would show one
    // pack and grant another.
    ButtonPurchaseData buttonPurchaseData;

    // The amounts come as undo, shuffle, return, an order the compiler can't check because all are
    // integers.
    void SetupPack(std::int32_t coins, std::int32_t undo, std::int32_t shufle, std::int32_t retPowerups, float price,
                   Bundletype bundleName, bool isMostPopular, std::int32_t life, const std::string& displayName);
    void SetupPack(std::int32_t coins, float price, CoinPackType type);
    Bundletype GetBundleType() const { return bundleType; }
    CoinPackType GetCoinPackType() const { return coinPackType; }
    virtual void AssignBundleId(Bundletype type);
    void AssignCoinPackId(CoinPackType type);
    virtual void Buy();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Handle of the click connection; 0 means not connected.
    int buyHandler_ = 0;
};

}  // namespace Quillon
