#pragma once

// The store window: bundle and coin-pack cards in a scrolling list that opens with a few cards and a
// More button, and shows them all after More.

#include "economy/shop/ShopBuyButton.h"
#include "economy/tables/ShopTables.h"
#include "engine/ui/ScrollRect.h"
#include "framework/windows/PopupBase.h"

#include <functional>
#include <map>
#include <vector>

namespace Quillon {

// The card art of one bundle type.
struct SpriteImageData {
    Bundletype bundleName = Bundletype::None;
    std::string packImage;
    std::string subImageHolder;
    std::string mainBG;
};

struct ShopUIDataHolder {
    std::vector<SpriteImageData> spriteDataList;
    const SpriteImageData* Find(Bundletype type) const;
};

class ShopScreen : public PopupBase {
public:
    static inline engine::Ref<ShopScreen> Instance;
    // The pack lists every shop opens with; set once the tables load.
    static inline ShopDataholder catalogue;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::Object> moreButton;
    engine::Ref<engine::Object> viewPort;
    float newBottom = 0.2f;
    float defaultBottom = 250;
    ShopDataholder catalogueHolder;
    ShopUIDataHolder spriteData;
    // Makes a bundle card or a coin-pack card under the list; set by the template.
    std::function<engine::Ref<ShopBuyButton>(engine::Ref<engine::Object> list)> bundlePrefab;
    std::function<engine::Ref<ShopBuyButton>(engine::Ref<engine::Object> list)> coinPrefab;

    engine::Ref<ShopBuyButton> shopButton;
    std::vector<engine::Ref<ShopBuyButton>> bundlePack;
    std::vector<engine::Ref<ShopBuyButton>> coinPack;
    bool showingAllPacks = false;

    void ShowMoreCards();
    void CloseThis();
    void Show(engine::Vec2 position);
    void EnableAndDisableAllButtons(bool value);
    void MoreBtn(bool value);
    void LoadPacks();
    void ShowSomePacks(bool showAllPacks, std::size_t noOfPacksToShow);

    // The shop's art for each bundle type.
    static ShopUIDataHolder DefaultCardArt();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetViewBottom(float value);
    int scrollHandler_ = 0;
};

engine::Ref<engine::Object> ShopScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
