#pragma once

// The small store offered inside a level when coins run short: a few fixed packs chosen by platform and
// country. Taking a pack over the out-of-space screen closes both popups and lets the level go on.

#include "economy/shop/MiniStoreShopBuyButton.h"
#include "economy/tables/ShopTables.h"
#include "engine/time/Routine.h"
#include "framework/windows/PopupBase.h"

#include <functional>
#include <vector>

namespace Quillon {

class MiniShopScreen : public PopupBase {
public:
    static inline engine::Ref<MiniShopScreen> Instance;
    // The lists every mini store opens with; set once the tables load.
    static inline MiniStoreTables tables;
    // Which edition's lists the build takes; the desktop build takes the Android rows.
    static inline bool isAndroid = true;
    // How the level goes on once a pack was taken over its popups: the out-of-space screen's continue
    // when left empty.
    static inline std::function<void()> continueLevel;

    MiniShopDataHolder miniShopDataHolder_Android;
    MiniShopDataHolder miniShopDataHolder_IOS;
    std::vector<engine::Ref<MiniStoreShopBuyButton>> bundlePacks;
    engine::Ref<engine::Object> buyPackDescriptionTextHolder;
    bool isCloseButtonClicked = false;

    void FillDataBasedOnRegion();
    void FillDataFor_Android();
    void FillDataFor_IOS();
    void InitDataInUI(const std::vector<MiniStoreBundle>& data);
    void CheckToShowDescription_WhetherThisPopupOpenedInsideGameOrNot();
    void OnCloseClick() override;
    // Claims this store's one purchase: false once a pack has been taken.
    bool TakePurchase();
    // A card's pack was granted: close, and continue the level when it was opened over its popups.
    void OnPackBought();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool bought_ = false;
};

engine::Ref<engine::Object> MiniShopScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
