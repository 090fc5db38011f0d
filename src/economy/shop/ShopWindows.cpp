/*
 * Hands the loaded tables to the windows that use them and registers how each window, home page
 * and sequence popup is built. Nothing is opened here: the templates and lambdas are stored and
 * run when their window, page or popup is wanted. The last part fills in the callbacks through
 * which chests find reward pictures and the music source finds its clips.
 */
#include "economy/shop/ShopWindows.h"

#include "economy/chests/ChestServices.h"
#include "economy/collections/CollectionManager.h"
#include "economy/collections/CollectionsPage.h"
#include "economy/collections/DefaultDataManager.h"
#include "economy/collections/SpriteManager.h"
#include "economy/home/HomePages.h"
#include "economy/home/NavigationTab.h"
#include "economy/popups/ComingSoonPopup.h"
#include "economy/popups/CommonInfoPopup.h"
#include "economy/popups/DailyPuzzlePromptPopUp.h"
#include "economy/popups/HowToPlayPopup.h"
#include "economy/popups/OutOfLivesPopup.h"
#include "economy/shop/BankPopUp.h"
#include "economy/shop/MiniShopScreen.h"
#include "economy/shop/ShopScreen.h"
#include "economy/tables/ChestTables.h"
#include "economy/tables/ShopTables.h"
#include "framework/audio/ThemeMusicSource.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

void RegisterShopAndCollections(const GameTables& tables) {
    // The tables are copied, so the argument need not outlive this call. ShopScreenTemplate takes
    // its catalogue from here when a shop is built, so this must run before the first one opens.
    ShopScreen::catalogue = tables.shop;
    MiniShopScreen::tables = tables.miniStore;
    DefaultDataManager::journeyTable = std::make_shared<const CollectionReward>(tables.journey);

    RegisterWindowTemplate(Window::StorePopup, ShopScreenTemplate);
    RegisterWindowTemplate(Window::MiniStore, MiniShopScreenTemplate);
    RegisterWindowTemplate(Window::CoinBankPopup, BankPopUpTemplate);
    RegisterWindowTemplate(Window::OutOfLivesPopup, OutOfLivesPopupTemplate);
    RegisterWindowTemplate(Window::DailyPuzzlePromptPopUp, DailyPuzzlePromptPopUpTemplate);
    RegisterWindowTemplate(Window::HowToPlayPopup, HowToPlayPopupTemplate);
    RegisterWindowTemplate(Window::CommonInfoPopup, CommonInfoPopupTemplate);
    RegisterWindowTemplate(Window::ComingSoonPopup, ComingSoonPopupTemplate);

    HomePages::RegisterPage(TabType::Collections, [](engine::Ref<engine::Object> page) -> engine::Ref<NavigationTab> {
        auto tab = page->Add<CollectionsTab>();
        CollectionsPageTemplate(page);
        return tab;
    });
    // The daily prompt and the bank are also registered as windows above. In the sequence only the
    // component is added to the given holder, and the lambda runs no template.
    HomePages::RegisterSequencePopup(HomePages::SequencePopup::DailyPrompt, [](engine::Ref<engine::Object> holder) {
        return engine::Ref<PopupBase>(holder->Add<DailyPuzzlePromptPopUp>());
    });
    HomePages::RegisterSequencePopup(HomePages::SequencePopup::Bank, [](engine::Ref<engine::Object> holder) {
        return engine::Ref<PopupBase>(holder->Add<BankPopUp>());
    });

    // The chests show their rewards with the one table of reward pictures.
    if (!ChestServices::hooks.rewardSprite)
        ChestServices::hooks.rewardSprite = [](RewardType type) {
            // Instance is looked up at each call, so the lambda may be stored before a
            // SpriteManager exists; until then the default pictures serve.
            if (auto sprites = SpriteManager::Instance) return sprites->rewardResourcesData.GetSprite(type);
            return SpriteManager::DefaultRewardResources().GetSprite(type);
        };
    ThemeMusicSource::ThemeAudio = [](const ThemeItem& item) { return item.themeAudio; };
    // An empty result means that no DefaultDataManager exists at the time of the call, so the
    // caller must handle having no clip.
    ThemeMusicSource::DefaultThemeAudio = []() -> std::optional<QuillAudioClip> {
        if (auto defaults = DefaultDataManager::Instance) return defaults->defaultData.defaultTheme.themeAudio;
        return std::nullopt;
    };
}

}  // namespace Quillon
