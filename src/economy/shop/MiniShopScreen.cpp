/*
 * Fills the mini store's cards for the platform and country, and takes care that one opened store
 * sells at most one pack. A purchase runs from the card through TakePurchase to the grant and then
 * to OnPackBought, which closes the store, then a quit confirmation if one is on top, and finally
 * continues the level. Two flags, bought_ and isCloseButtonClicked, keep closing and buying from
 * overlapping.
 */
#include "economy/shop/MiniShopScreen.h"

#include "board/level/GamePlayManager.h"
#include "board/screens/OutOfSpaceScreen.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {
constexpr float kDescriptionDelay = 0.2f;

// Once the popups under the mini store are gone, the out-of-space screen continues the level.
void ContinueLevel() {
    // A callback that has been set replaces the default completely; the out-of-space screen is
    // then not told.
    if (MiniShopScreen::continueLevel) {
        MiniShopScreen::continueLevel();
        return;
    }
    if (auto screen = OutOfSpaceScreen::Instance) screen->OnPurchaseSuccessFromMiniStore();
}
}  // namespace

// The cards and both data holders have to be in place before this runs, because they are read at
// once; with no cards the fill does nothing.
void MiniShopScreen::Awake() {
    Instance = this;
    FillDataBasedOnRegion();
}

void MiniShopScreen::Start() {
    // Until the delay has passed, the description stays hidden as the template left it.
    Invoke([this] { CheckToShowDescription_WhetherThisPopupOpenedInsideGameOrNot(); }, kDescriptionDelay);
}

void MiniShopScreen::OnDestroy() {
    // Clears the shared instance only if it still points here, so a store opened in the meantime
    // keeps its registration.
    if (Instance.Get() == this) Instance.Reset();
}

void MiniShopScreen::FillDataBasedOnRegion() {
    if (isAndroid)
        FillDataFor_Android();
    else
        FillDataFor_IOS();
}

// The country must be exactly "us" in lower case; an empty or different value takes the other
// list. ShopRules::MiniStoreList makes the same choice, so the two must change together.
void MiniShopScreen::FillDataFor_Android() {
    const bool us = GlobalVariables::userCountry == "us";
    InitDataInUI(us ? miniShopDataHolder_Android.packForUS : miniShopDataHolder_Android.nonUS_Packs_ForNonPayer);
}

void MiniShopScreen::FillDataFor_IOS() {
    const bool us = GlobalVariables::userCountry == "us";
    InitDataInUI(us ? miniShopDataHolder_IOS.packForUS : miniShopDataHolder_IOS.nonUS_Packs_ForPayer);
}

void MiniShopScreen::InitDataInUI(const std::vector<MiniStoreBundle>& data) {
    // A list longer than the template's cards fills the cards there are.
    for (std::size_t i = 0; i < data.size() && i < bundlePacks.size(); ++i)
        if (bundlePacks[i]) bundlePacks[i]->SetUpPack(data[i]);
}

// The screen beneath the store tells whether it was opened in a level. Without a screen manager
// the description is hidden.
void MiniShopScreen::CheckToShowDescription_WhetherThisPopupOpenedInsideGameOrNot() {
    if (!buyPackDescriptionTextHolder) return;
    bool inLevel = false;
    if (auto screens = ScreenManager::Instance) {
        auto below = screens->GetPreviousScreenScreen();
        inLevel = below == Window::OutOfSpaceScreen || below == Window::ExitConfirmationPopup;
    }
    buyPackDescriptionTextHolder->SetActive(inLevel);
}

// Later taps are ignored, and TakePurchase refuses from here on, so a card tapped while the store
// is closing grants nothing.
void MiniShopScreen::OnCloseClick() {
    if (isCloseButtonClicked) return;
    isCloseButtonClicked = true;
    if (auto manager = GamePlayManager::instance) manager->ResumeDailyPuzzleTimer();
    if (auto screens = ScreenManager::Instance) screens->CloseAdditiveScreen(Window::MiniStore);
}

// Has to be called before the grant: the first call claims the sale and later ones get false. The
// claim is not given back.
bool MiniShopScreen::TakePurchase() {
    if (bought_ || isCloseButtonClicked) return false;
    bought_ = true;
    return true;
}

void MiniShopScreen::OnPackBought() {
    auto screens = ScreenManager::Instance;
    if (!screens) return;
    isCloseButtonClicked = true;  // the store is on its way out
    // The callback captures nothing of this store and looks the screen manager up again, as the
    // store may be gone by then. If neither of the two level popups is on top, closing the store
    // is all that happens.
    screens->CloseAdditiveScreen(Window::MiniStore, [] {
        auto screens = ScreenManager::Instance;
        if (!screens) return;
        // The quit confirmation shown over the out-of-space screen goes first.
        if (screens->GetCurrentScreen() == Window::ExitConfirmationPopup) {
            screens->CloseLastAdditiveScreen([] {
                auto below = ScreenManager::Instance;
                if (below && below->GetCurrentScreen() == Window::OutOfSpaceScreen) ContinueLevel();
            });
            return;
        }
        if (screens->GetCurrentScreen() == Window::OutOfSpaceScreen) ContinueLevel();
    });
}

}  // namespace Quillon
