/*
 * Links the level-end screens to the game's running managers through a set of plain functions.
 * RunningNeighbours builds that set; its functions look up the state they need when called, not
 * when built, with a fallback where a manager may be absent. RegisterLevelEndWindows keeps the
 * loaded tables, gives the golden stages to the reward screen and registers the window templates
 * and the home page's meter widget. The chest functions read the tables kept there, so they return
 * null until it has run.
 */
#include "board/screens/LevelEndWindows.h"

#include <any>
#include <memory>

#include "board/difficulty/PlayerSegmentation.h"
#include "board/level/GamePlayManager.h"
#include "board/level/PlayOnCoins.h"
#include "board/screens/ExitConfirmationPopup.h"
#include "board/screens/GameOverScreen.h"
#include "board/screens/GoldenTileCollectionView.h"
#include "board/screens/GoldenTileRewardScreen.h"
#include "board/screens/OutOfSpaceScreen.h"
#include "board/screens/OutOfTimeScreen.h"
#include "board/screens/ScreenServices.h"
#include "economy/chests/ChestManager.h"
#include "economy/home/HomePages.h"
#include "economy/home/HomeSreenTab.h"
#include "economy/settings/SettingPopupServices.h"
#include "economy/tables/GameTables.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/Slider.h"
#include "features/daily_puzzle/DailyPuzzleData.h"
#include "features/fortune_path/FortunePathManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/windows/WindowTemplates.h"
#include "services/ads/AdEventData.h"
#include "services/ads/AdMediationManager.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"
#include "services/store/StoreReviewManager.h"

namespace Quillon {

namespace {
// The pointer lives inside the function and is returned by reference, so RegisterLevelEndWindows
// can assign through it. It is null until then, and readers have to test it.
std::shared_ptr<const GameTables>& Tables() {
    static std::shared_ptr<const GameTables> tables;
    return tables;
}

// An index past the end gives 0, and so does text that does not start with a number, so a short
// argument list cannot read out of range.
int Number(const std::vector<std::string>& arguments, std::size_t index) {
    return index < arguments.size() ? std::atoi(arguments[index].c_str()) : 0;
}
// The view points into the caller's strings, so it must not be kept after the arguments are gone.
std::string_view Text(const std::vector<std::string>& arguments, std::size_t index) {
    return index < arguments.size() ? std::string_view(arguments[index]) : std::string_view();
}

// The day being played: the screens' follow-ups name it as the puzzle's start and completion do.
std::string DailyDate() {
    // The hook is optional: when it is not set, the day played is taken to be today.
    return SettingPopupServices::SelectedDailyPuzzleDate ? SettingPopupServices::SelectedDailyPuzzleDate()
                                                         : GlobalVariables::TodayDate;
}

// Turns an operation name and its text arguments into a typed analytics call, by position.
// RecordGoldenTileProgress with "7" and "10" becomes a call with 7 and 10. An unknown name matches
// no branch and is dropped without a sign, so a new operation needs a branch here with exactly the
// name its sender uses.
void RecordToAnalytics(std::string_view operation, const std::vector<std::string>& a) {
    auto analytics = AllAnalyticsManager::instance;
    if (!analytics) return;
    if (operation == "RecordOutOfSpace")
        analytics->RecordOutOfSpace(Text(a, 0));
    else if (operation == "RecordDailyPuzzleOutOfPostTrigger")
        analytics->RecordDailyPuzzleOutOfPostTrigger(Text(a, 0), DailyDate(), Text(a, 1) == "true");
    else if (operation == "RecordQuitConfirmation")
        analytics->RecordQuitConfirmation(Text(a, 0));
    else if (operation == "RecordExitConfirmPopUp")
        analytics->RecordExitConfirmPopUp(Text(a, 0), Text(a, 1), Number(a, 2));
    else if (operation == "RecordDashboardOpen")
        analytics->RecordDashboardOpen(Text(a, 0));
    else if (operation == "RecordFortunePathClaim")
        analytics->RecordFortunePathClaim();
    else if (operation == "RecordGoldenTileProgress")
        analytics->RecordGoldenTileProgress(Number(a, 0), Number(a, 1));
    else if (operation == "RecordGoldenTileCompletion") {
        // ClaimReward sends the name made by RewardTypeName, and this turns it back into the enum.
        // A name that matches no type records nothing.
        if (auto type = RewardTypeFromName(Text(a, 0))) analytics->RecordGoldenTileCompletion(*type);
    }
}

// Picks the tracker call from the resource name. A power-up carries its number after the eight
// characters of "powerup:", so "powerup:2" is booked as the PowerUpType with value 2. Other names
// are ignored.
void BookCurrency(std::string_view resource, std::string_view source, int amount, bool isPaid) {
    auto tracker = QuillonAnalyticsCurrencyTracker::instance;
    if (!tracker) return;
    if (resource == "coins")
        tracker->UpdateCoins(source, amount, isPaid);
    else if (resource == "build_currency")
        tracker->UpdateBuildCurrency(source, amount, isPaid);
    else if (resource.starts_with("powerup:"))
        tracker->UpdatePowerups(source, static_cast<PowerUpType>(std::atoi(resource.substr(8).data())), amount, isPaid);
}

ScreenRules::SegmentLimits SegmentOfPlayer() {
    // Without a segmentation the default limits go back unchanged.
    ScreenRules::SegmentLimits limits;
    auto segmentation = PlayerSegmentation::instance;
    if (!segmentation) return limits;
    using Type = PlayerSegmentation::PlayerType;
    // The types are matched by name, not cast, so the two enums may be ordered differently. A type
    // other than the two Android ones becomes Other.
    limits.playerType = segmentation->playerType == Type::ANDROID_PAYER ? ScreenRules::PlayerType::ANDROID_PAYER
                        : segmentation->playerType == Type::ANDROID_NON_PAYER
                            ? ScreenRules::PlayerType::ANDROID_NON_PAYER
                            : ScreenRules::PlayerType::Other;
    const auto& data = segmentation->playerSegmentationData;
    // Both the payer and the non-payer limits are copied whatever the type is; whoever reads them
    // has to choose by playerType.
    limits.rvUnlockPayer = data.RV_UNLOCK_ANDROID_PAYER;
    limits.rvLimitPayer = data.RV_PLAYON_LIMIT_ANDROID_PAYER;
    limits.rvUnlockNonPayer = data.RV_UNLOCK_ANDROID_NON_PAYER;
    limits.rvLimitNonPayer = data.RV_PLAYON_LIMIT_ANDROID_NON_PAYER;
    return limits;
}
}  // namespace

// Since each lookup waits for the call, the set can be built before the managers exist and keeps
// working when one is replaced. A new entry should likewise not capture an instance pointer.
ScreenServices::Connections ScreenServices::RunningNeighbours() {
    ScreenServices::Connections c;
    c.record = RecordToAnalytics;
    c.setTotalCollectedGoldenTiles = [](int tiles) {
        if (AllAnalyticsManager::instance) AllAnalyticsManager::instance->CacheTotalCollectedGoldenTiles(tiles);
    };
    c.currency = BookCurrency;
    // A payload of another type gives no value instead of an exception. The cast goes through int,
    // so both AdEvent enums must keep the same values in the same order; a member added to one
    // alone would shift the meaning.
    c.adEventOf = [](const EventSystem::Payload& payload) -> std::optional<ScreenServices::AdEvent> {
        if (const auto* data = std::any_cast<AdEventData>(&payload))
            return static_cast<ScreenServices::AdEvent>(static_cast<int>(data->adEvent));
        return std::nullopt;
    };
    // Reads the static pointer on each call, so the lambdas that copy this helper still see a
    // manager created later.
    auto ads = [] { return AdMediationManager::adMediationManager; };
    // AdPage and AdPlayedPage are matched by number as well, so they have to change together.
    auto page = [](ScreenServices::AdPage p) { return static_cast<AdPlayedPage>(static_cast<int>(p)); };
    // Gives false when there is no ad manager, so a caller can treat that the same as an ad that
    // could not be shown.
    c.showRewardedAd = [ads, page](ScreenServices::AdPage p) { return ads() && ads()->ShowRewardedAd(page(p)); };
    c.showInterstitial = [ads, page](ScreenServices::AdPage p) { return ads() && ads()->ShowInterstitial(page(p)); };
    c.isRewardedAdAvailable = [ads] { return ads() && ads()->IsRewardedAdAvailable(); };
    c.bannerAds = [ads](bool show) {
        if (!ads()) return;
        if (show)
            ads()->ShowBannerAds();
        else
            ads()->HideBannerAds();
    };
    // The page matters for showing alone; hiding ignores it.
    c.mrecAds = [ads, page](bool show, ScreenServices::AdPage p) {
        if (!ads()) return;
        if (show)
            ads()->ShowMrecAds(page(p));
        else
            ads()->HideMrecAds();
    };
    c.pushChest = [](ChestType type) {
        if (ChestManager::Instance) ChestManager::Instance->PushChest(type);
    };
    c.hasChestManager = [] { return static_cast<bool>(ChestManager::Instance); };
    // Copies the day chosen for the daily puzzle into the screens' own date type, so they need no
    // puzzle header.
    c.dailyPuzzleDate = [] {
        const auto& day = DailyPuzzleData::selectedDateTime;
        return ScreenServices::Date{day.year, day.month, day.day};
    };
    c.isChestStackEmpty = [] { return !ChestManager::Instance || ChestManager::Instance->IsChestStackEmpty(); };
    // This and the next two return pointers into the shared tables, null before registration.
    // Registering other tables may free the old ones, so callers should ask again instead of
    // keeping the pointer.
    c.levelChests = [] { return Tables() ? &Tables()->levelChests : nullptr; };
    c.journeyChests = [] { return Tables() ? &Tables()->journey : nullptr; };
    c.fortuneChests = [] { return Tables() ? &Tables()->fortuneChests : nullptr; };
    c.pushChest = [](ChestType type) {
        if (auto chests = ChestManager::Instance) chests->PushChest(type);
    };
    // Having no chest manager counts as an empty stack, so a caller does not wait for chests that
    // nothing can open.
    c.isChestStackEmpty = [] {
        auto chests = ChestManager::Instance;
        return !chests || chests->IsChestStackEmpty();
    };
    c.fortunePathProgress = [] {
        return FortunePathManager::Instance ? FortunePathManager::Instance->GetFortunePathProgress() : 0;
    };
    c.resetFortunePath = [] {
        if (FortunePathManager::Instance) FortunePathManager::Instance->ResetFortunePath();
    };
    // A static call, so unlike its neighbours it needs no running level.
    c.noOfAttempts = [] { return GamePlayManager::GetNoOfAttemts(); };
    c.collectedGoldenTileCount = [] {
        return GamePlayManager::instance ? GamePlayManager::instance->collectedGoldenTileCount : 0;
    };
    // Sets the flag and nothing else; saving the golden tiles and moving to the next level are
    // separate calls below.
    c.markLevelFinished = [] {
        if (GamePlayManager::instance) GamePlayManager::instance->isLevelSuccessfullyCompleted = true;
    };
    c.saveGoldenTileCollected = [] {
        if (GamePlayManager::instance) GamePlayManager::instance->SaveGoldenTileCollected();
    };
    // The result says whether the level took the request. It is also false when no level is
    // running, so a caller must look at it before treating the tiles as returned.
    c.returnThreeForCoins = [](bool fromOutOfSpace) {
        auto level = GamePlayManager::instance;
        // The level refuses the return while a tray tile flies: nothing is charged then.
        if (!level || level->IsAnyTrayTileFlying()) return false;
        level->OnClickReturn3(fromOutOfSpace);
        return true;
    };
    // Refuses under the same two conditions as the paid return above, and the caller learns it
    // from the result.
    c.freePlayOn = [] {
        auto level = GamePlayManager::instance;
        if (!level || level->IsAnyTrayTileFlying()) return false;
        level->OnFreePlayOn(true);
        return true;
    };
    c.continueNextLevel = [] {
        if (GamePlayManager::instance) GamePlayManager::instance->ContinueNextLevel();
    };
    // Without PlayOnCoins both prices fall back to the same rule, ContinuePrice(0), so the screens
    // still have a price to show.
    c.playOnPrice = [] {
        return PlayOnCoins::instance ? PlayOnCoins::instance->GetCoinCountToContinuePlaying()
                                     : ScreenRules::ContinuePrice(0);
    };
    c.playOnPriceOutOfTime = [] {
        return PlayOnCoins::instance ? PlayOnCoins::instance->GetCoinCountToContinuePlayingOnOutOfTime()
                                     : ScreenRules::ContinuePrice(0);
    };
    // Running out of space and running out of time have separate prices and separate counters, so
    // the increment has to match the price that was read.
    c.incrementPlayOnCounter = [] {
        if (PlayOnCoins::instance) PlayOnCoins::instance->IncrementCounter();
    };
    c.incrementOutOfTimeCounter = [] {
        if (PlayOnCoins::instance) PlayOnCoins::instance->IncrementOutOfTimeCounter();
    };
    c.segment = SegmentOfPlayer;
    // The ad service's start and the store review, while they run.
    c.isAdSdkInitialised = [ads] { return !ads() || engine::sdk::AdMediation::Current().IsInitialised(); };
    c.initialiseAdSdk = [ads] {
        if (ads()) engine::sdk::AdMediation::Current().Initialise();
    };
    // Without a review manager the player is not eligible, so the prompt is not asked for.
    c.rateUsEligible = [] {
        return StoreReviewManager::instance && StoreReviewManager::instance->CheckForRateUsPromptEligibility();
    };
    c.showRateUs = [] {
        if (StoreReviewManager::instance) StoreReviewManager::instance->ShowRateUsPrompt();
    };
    return c;
}

void ConnectLevelEndWindows() {
    ScreenServices::Connect({});
}

// The tables are stored first, because the stages are copied from them. With null tables the
// reward screen keeps the stages it had.
void RegisterLevelEndWindows(std::shared_ptr<const GameTables> tables) {
    Tables() = std::move(tables);
    if (Tables()) GoldenTileRewardScreen::stages = Tables()->goldenTiles;
    ConnectLevelEndWindows();
    // The home page's golden-tile bar is the meter: the reward chain's first step moves the golden tiles of
    // won levels into it, and a stage that fills opens the golden-tile reward screen.
    HomePages::RegisterWidget(
        HomePages::Widget::GoldenTileMeter, [](HomeSreenTab& home, engine::Ref<engine::Object> slot) {
            auto view = slot->Add<GoldenTileCollectionView>();
            // Read when the widget is built, not when it is registered, so it gets the stages set
            // above. They have to be in place before the view's Start.
            view->goldenTileRewardData = GoldenTileRewardScreen::stages;
            // A slot without the bar leaves the slider empty, and the view then skips the tween
            // and goes straight to its result. The same holds for the icon and its bounce.
            // References not set here are tested by the view before use.
            if (auto bar = slot->FindDeep("GoldenTileBar")) view->progressSlider = bar->Get<engine::ui::Slider>();
            view->goldenTileTarget = slot->FindDeep("GoldenTileIcon");
            // The view may be gone by the time the reward chain reaches this step, so it is tested
            // then. Calling done in the other branch lets the chain go on.
            home.goldenTileCollectionView = {slot, [view](std::function<void()> done) {
                                                 if (view)
                                                     view->NewGoldenTileCollected(std::move(done));
                                                 else if (done)
                                                     done();
                                             }};
        });
    // The template functions are passed uncalled, so no window is built at this point.
    RegisterWindowTemplate(Window::GameOverScreen, GameOverScreenTemplate);
    RegisterWindowTemplate(Window::OutOfSpaceScreen, OutOfSpaceScreenTemplate);
    RegisterWindowTemplate(Window::OutOfTimePopup, OutOfTimeScreenTemplate);
    RegisterWindowTemplate(Window::ExitConfirmationPopup, ExitConfirmationPopupTemplate);
    // The meter opens this window when a stage fills, so the entry has to be registered before the
    // first collection runs.
    RegisterWindowTemplate(Window::GoldenTileRewardScreen, GoldenTileRewardScreenTemplate);
}

}  // namespace Quillon
