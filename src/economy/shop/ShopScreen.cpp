/*
 * Builds the shop's cards each time the window is enabled and decides which of them show. OnEnable
 * subscribes to scrolling, has LoadPacks fill bundlePack and coinPack from catalogueHolder, then
 * collapses the list through ShowSomePacks. ShowMoreCards reveals the rest and sets
 * showingAllPacks, which lets Show move the viewport's lower edge as the list scrolls. OnDisable
 * drops the subscription; CloseThis closes the screen and triggers the closing events.
 */
#include "economy/shop/ShopScreen.h"

#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "framework/utils/RectTransformExtensions.h"
#include "framework/windows/ScreenManager.h"
#include "services/ads/AdMediationManager.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

// The pointer leads into spriteDataList, so it holds only until that vector changes. A type with
// no entry gives null.
const SpriteImageData* ShopUIDataHolder::Find(Bundletype type) const {
    for (const auto& entry : spriteDataList)
        if (entry.bundleName == type) return &entry;
    return nullptr;
}

ShopUIDataHolder ShopScreen::DefaultCardArt() {
    // Each bundle's picture: a heap of coins, a gift, a chest, a trophy.
    auto card = [](Bundletype type, const char* pack) {
        // The fields are filled by position: type, packImage, subImageHolder, mainBG. The last
        // three are all strings, so reordering them in the struct would swap pictures without a
        // compile error.
        return SpriteImageData{type, pack, "art/kit/glow.svg", "art/kit/card.svg"};
    };
    return {{
        card(Bundletype::Starter, "art/icons/gift.svg"),
        card(Bundletype::Lumo, "art/chests/level_closed.svg"),
        card(Bundletype::Master, "art/chests/journey_closed.svg"),
        card(Bundletype::Sensei, "art/chests/fortune_closed.svg"),
        card(Bundletype::Spirit, "art/chests/event_closed.svg"),
        card(Bundletype::Highness, "art/chests/month_closed.svg"),
        card(Bundletype::CrownCrate, "art/icons/trophy.svg"),
    }};
}

void ShopScreen::Awake() {
    Instance = this;
    MoreBtn(true);
}

void ShopScreen::OnEnable() {
    PopupBase::OnEnable();
    QuillEventHandler::TriggerEvent(EventID::EVENT_HIDE_TOPBAR_INSTANT);
    // A handler id of 0 stands for no subscription, so enabling twice does not add a second
    // handler.
    if (scrollRect && scrollHandler_ == 0)
        scrollHandler_ = scrollRect->onValueChanged.Add([this](engine::Vec2 position) { Show(position); }, this);
    LoadPacks();
    // This only switches cards that already exist, so it must follow LoadPacks.
    ShowSomePacks(false, 2);
    if (auto* ads = AdMediationManager::adMediationManager) ads->HideBannerAds();
}

void ShopScreen::OnDisable() {
    PopupBase::OnDisable();
    if (scrollRect && scrollHandler_ != 0) scrollRect->onValueChanged.Remove(scrollHandler_);
    scrollHandler_ = 0;
    if (Instance.Get() == this) Instance.Reset();
}

void ShopScreen::LoadPacks() {
    auto list = scrollRect && scrollRect->content ? scrollRect->content : GetObjectRef();
    // Cards of an earlier opening go first, or each enable would add another full set to the list.
    for (auto& card : bundlePack)
        if (card) engine::Object::Destroy(card->GetObjectRef());
    for (auto& card : coinPack)
        if (card) engine::Object::Destroy(card->GetObjectRef());
    bundlePack.clear();
    coinPack.clear();
    if (bundlePrefab)
        for (const auto& bundle : ShopRules::ListedBundles(catalogueHolder)) {
            shopButton = bundlePrefab(list);
            if (!shopButton) continue;
            // The power-ups go in as undo, shuffle, return, while ButtonPurchaseData takes return,
            // undo, shuffle; check the order when copying a call.
            shopButton->SetupPack(bundle.coins, bundle.undoPowerUps, bundle.shufflePowerUps, bundle.returnPowerUps,
                                  bundle.price, bundle.bundleType, bundle.isMostPopular, bundle.life,
                                  bundle.displayName);
            bundlePack.push_back(shopButton);
        }
    if (coinPrefab)
        for (const auto& pack : ShopRules::ListedCoinPacks(catalogueHolder)) {
            shopButton = coinPrefab(list);
            if (!shopButton) continue;
            shopButton->SetupPack(pack.coins, pack.price, pack.coinPackType);
            coinPack.push_back(shopButton);
        }
}

void ShopScreen::ShowSomePacks(bool showAllPacks, std::size_t noOfPacksToShow) {
    const bool afterPass = GlobalVariables::HighestUnlockedLevel >= QuillonConfig::LUMO_PASS_UNLOCK_LEVEL;
    // From the pass's unlock level on, one bundle fewer shows: a count of 2 gives one bundle and
    // two coin packs, before it two of each. With showAllPacks the count plays no part.
    const std::size_t bundlesShown = afterPass ? noOfPacksToShow - 1 : noOfPacksToShow;
    for (std::size_t i = 0; i < bundlePack.size(); ++i)
        if (bundlePack[i]) bundlePack[i]->GetObject().SetActive(showAllPacks || i < bundlesShown);
    for (std::size_t i = 0; i < coinPack.size(); ++i)
        if (coinPack[i]) coinPack[i]->GetObject().SetActive(showAllPacks || i < noOfPacksToShow);
}

void ShopScreen::ShowMoreCards() {
    MoreBtn(false);
    SetViewBottom(newBottom);
    showingAllPacks = true;
    ShowSomePacks(true, 2);
}

void ShopScreen::Show(engine::Vec2 position) {
    // Scrolling has no effect until More was pressed. After that a y of 0.5 sets newBottom and
    // 0.05 sets defaultBottom, while 0.2 or 0.9 leaves the edge where it is, so it does not flip
    // back and forth around one threshold.
    if (!showingAllPacks || position.y == 0) return;
    if (position.y > 0.3f && position.y < 0.8f) {
        MoreBtn(false);
        SetViewBottom(newBottom);
    } else if (position.y < 0.1f) {
        MoreBtn(false);
        SetViewBottom(defaultBottom);
    }
}

void ShopScreen::SetViewBottom(float value) {
    if (viewPort) RectTransformExtensions::SetBottom(viewPort->Rect(), value);
}

void ShopScreen::EnableAndDisableAllButtons(bool value) {
    MoreBtn(value);
}

void ShopScreen::MoreBtn(bool value) {
    if (moreButton) moreButton->SetActive(value);
}

void ShopScreen::CloseThis() {
    if (auto screens = ScreenManager::Instance) screens->CloseLastAdditiveScreen();
    // The top bar that OnEnable hid is asked back here, not in OnDisable.
    QuillEventHandler::TriggerEvent(EventID::EVENT_SHOW_TOPBAR_INSTANT);
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_CLOSE_STORE);
}

}  // namespace Quillon
