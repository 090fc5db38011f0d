/*
 * Routes the level-end windows' calls through one shared table of callables. The table starts out
 * as RunningNeighbours gives it, and Connect later swaps it whole. The forwarding functions look
 * the table up at the moment of the call, so a new connection takes effect from the next call on.
 * Where a member is empty, an action does nothing and a query answers with a fixed value.
 */
#include "board/screens/ScreenServices.h"

#include <any>

namespace Quillon::ScreenServices {

namespace {
// The table is built on first use, not at program start, so it does not depend on the order in
// which other files' statics are set up. RunningNeighbours must not call back into this function
// while it builds the table: re-entering a static's initialisation is undefined.
Connections& Held() {
    static Connections connections = RunningNeighbours();
    return connections;
}

// A template because the members have different signatures. If the fallback is empty too, the
// member stays empty and the forwarding function's own default applies.
template <class F>
void FillFrom(F& member, const F& fallback) {
    if (!member) member = fallback;
}
}  // namespace

// Replaces the whole table rather than merging into it: a member set by an earlier Connect and
// left empty in this one goes back to the running neighbour. A member added to Connections needs
// its own FillFrom line here, or a partial Connect leaves it empty.
void Connect(Connections c) {
    const Connections running = RunningNeighbours();
    FillFrom(c.record, running.record);
    FillFrom(c.setTotalCollectedGoldenTiles, running.setTotalCollectedGoldenTiles);
    FillFrom(c.currency, running.currency);
    FillFrom(c.adEventOf, running.adEventOf);
    FillFrom(c.showRewardedAd, running.showRewardedAd);
    FillFrom(c.showInterstitial, running.showInterstitial);
    FillFrom(c.isRewardedAdAvailable, running.isRewardedAdAvailable);
    FillFrom(c.bannerAds, running.bannerAds);
    FillFrom(c.mrecAds, running.mrecAds);
    FillFrom(c.isAdSdkInitialised, running.isAdSdkInitialised);
    FillFrom(c.initialiseAdSdk, running.initialiseAdSdk);
    FillFrom(c.rateUsEligible, running.rateUsEligible);
    FillFrom(c.showRateUs, running.showRateUs);
    FillFrom(c.levelChests, running.levelChests);
    FillFrom(c.journeyChests, running.journeyChests);
    FillFrom(c.fortuneChests, running.fortuneChests);
    FillFrom(c.pushChest, running.pushChest);
    FillFrom(c.isChestStackEmpty, running.isChestStackEmpty);
    FillFrom(c.hasChestManager, running.hasChestManager);
    FillFrom(c.fortunePathProgress, running.fortunePathProgress);
    FillFrom(c.resetFortunePath, running.resetFortunePath);
    FillFrom(c.dailyPuzzleDate, running.dailyPuzzleDate);
    FillFrom(c.noOfAttempts, running.noOfAttempts);
    FillFrom(c.collectedGoldenTileCount, running.collectedGoldenTileCount);
    FillFrom(c.markLevelFinished, running.markLevelFinished);
    FillFrom(c.saveGoldenTileCollected, running.saveGoldenTileCollected);
    FillFrom(c.returnThreeForCoins, running.returnThreeForCoins);
    FillFrom(c.freePlayOn, running.freePlayOn);
    FillFrom(c.continueNextLevel, running.continueNextLevel);
    FillFrom(c.playOnPrice, running.playOnPrice);
    FillFrom(c.playOnPriceOutOfTime, running.playOnPriceOutOfTime);
    FillFrom(c.incrementPlayOnCounter, running.incrementPlayOnCounter);
    FillFrom(c.incrementOutOfTimeCounter, running.incrementOutOfTimeCounter);
    FillFrom(c.segment, running.segment);
    FillFrom(c.goldenTileRewardPosition, running.goldenTileRewardPosition);
    FillFrom(c.showRewardCollectionAnimation, running.showRewardCollectionAnimation);
    FillFrom(c.playSfx, running.playSfx);
    FillFrom(c.playHaptic, running.playHaptic);
    // Assigned last, once the gaps are filled. The table object itself stays the same, so a
    // reference taken from Connected() remains valid.
    Held() = std::move(c);
}

// Changes made through this reference skip Connect's filling: a member cleared here falls to the
// fixed default, not to the running neighbour.
Connections& Connected() {
    return Held();
}

void Record(std::string_view operation, std::vector<std::string> arguments) {
    if (Held().record) Held().record(operation, arguments);
}

void SetTotalCollectedGoldenTiles(int tiles) {
    if (Held().setTotalCollectedGoldenTiles) Held().setTotalCollectedGoldenTiles(tiles);
}

// A zero amount is dropped, so the tracker sees real changes only; a negative amount passes
// through with its sign.
void UpdateCoins(std::string_view source, int amount, bool isPaid) {
    if (amount != 0 && Held().currency) Held().currency("coins", source, amount, isPaid);
}

void UpdateBuildCurrency(std::string_view source, int amount, bool isPaid) {
    if (amount != 0 && Held().currency) Held().currency("build_currency", source, amount, isPaid);
}

// The number in the resource name comes from the enum value: Mixer is reported as "powerup:2". The
// name is a temporary that the tracker receives as a view, so it must copy the text to keep it
// beyond the call.
void UpdatePowerups(std::string_view source, PowerUp powerUp, int amount, bool isPaid) {
    if (amount != 0 && Held().currency)
        Held().currency("powerup:" + std::to_string(static_cast<int>(powerUp)), source, amount, isPaid);
}

// A connected reader has the final word, even when it answers nothing. Without one, only a payload
// that holds exactly an AdEvent is read: a plain int 10 gives nothing, since the pointer form of
// any_cast returns null on another type instead of throwing.
std::optional<AdEvent> AdEventOf(const EventSystem::Payload& payload) {
    if (Held().adEventOf) return Held().adEventOf(payload);
    if (const auto* event = std::any_cast<AdEvent>(&payload)) return *event;
    return std::nullopt;
}

bool ShowRewardedAd(AdPage page) {
    return Held().showRewardedAd ? Held().showRewardedAd(page) : false;
}
bool ShowInterstitial(AdPage page) {
    return Held().showInterstitial ? Held().showInterstitial(page) : false;
}
bool IsRewardedAdAvailable() {
    return Held().isRewardedAdAvailable ? Held().isRewardedAdAvailable() : false;
}
void ShowBannerAds() {
    if (Held().bannerAds) Held().bannerAds(true);
}
void HideBannerAds() {
    if (Held().bannerAds) Held().bannerAds(false);
}
void ShowMrecAds(AdPage page) {
    if (Held().mrecAds) Held().mrecAds(true, page);
}
// Showing and hiding share one callable, so a page has to be passed; it is the same one whichever
// page was showing.
void HideMrecAds() {
    if (Held().mrecAds) Held().mrecAds(false, AdPage::level_victory);
}
// True by default, unlike the other ad queries, so code that waits for the SDK is not held up when
// none is connected.
bool IsAdSdkInitialised() {
    return Held().isAdSdkInitialised ? Held().isAdSdkInitialised() : true;
}
void InitialiseAdSdk() {
    if (Held().initialiseAdSdk) Held().initialiseAdSdk();
}

bool CheckForRateUsPromptEligibility() {
    return Held().rateUsEligible ? Held().rateUsEligible() : false;
}
void ShowRateUsPrompt() {
    if (Held().showRateUs) Held().showRateUs();
}

// The empty table is static so that the returned reference outlives the call. It stands in both
// for a missing connection and for an owner that answers null, so callers need no null check.
const ChestBase& LevelChests() {
    static const ChestBase none{ChestType::LevelChest, {}};
    const ChestBase* table = Held().levelChests ? Held().levelChests() : nullptr;
    return table ? *table : none;
}
const CollectionReward& JourneyChests() {
    static const CollectionReward none{};
    const CollectionReward* table = Held().journeyChests ? Held().journeyChests() : nullptr;
    return table ? *table : none;
}
const ChestBase& FortuneChests() {
    static const ChestBase none{ChestType::FortunePathChest, {}};
    const ChestBase* table = Held().fortuneChests ? Held().fortuneChests() : nullptr;
    return table ? *table : none;
}
void PushChest(ChestType type) {
    if (Held().pushChest) Held().pushChest(type);
}
bool IsChestStackEmpty() {
    return Held().isChestStackEmpty ? Held().isChestStackEmpty() : true;
}

bool HasChestManager() {
    return static_cast<bool>(Held().pushChest);
}

int GetFortunePathProgress() {
    return Held().fortunePathProgress ? Held().fortunePathProgress() : 0;
}
void ResetFortunePath() {
    if (Held().resetFortunePath) Held().resetFortunePath();
}
// Without a connection this is the default Date, 1 January 2027, which keeps the month within 1 to
// 12.
Date DailyPuzzleDate() {
    return Held().dailyPuzzleDate ? Held().dailyPuzzleDate() : Date{};
}

// Defaults to 1, not 0: an unconnected level flow counts as a first attempt, which earns 3
// trophies under TrophiesForAttempt.
int GetNoOfAttempts() {
    return Held().noOfAttempts ? Held().noOfAttempts() : 1;
}
int CollectedGoldenTileCount() {
    return Held().collectedGoldenTileCount ? Held().collectedGoldenTileCount() : 0;
}
void MarkLevelFinished() {
    if (Held().markLevelFinished) Held().markLevelFinished();
}
void SaveGoldenTileCollected() {
    if (Held().saveGoldenTileCollected) Held().saveGoldenTileCollected();
}
bool ReturnThreeForCoins(bool fromOutOfSpace) {
    return Held().returnThreeForCoins ? Held().returnThreeForCoins(fromOutOfSpace) : false;
}
bool FreePlayOn() {
    return Held().freePlayOn ? Held().freePlayOn() : false;
}
void ContinueNextLevel() {
    if (Held().continueNextLevel) Held().continueNextLevel();
}
// Falls back to the price of a first continue, 60 coins, so the offer never reads as free for lack
// of a connection.
int PlayOnPrice() {
    return Held().playOnPrice ? Held().playOnPrice() : ScreenRules::ContinuePrice(0);
}
int PlayOnPriceOutOfTime() {
    return Held().playOnPriceOutOfTime ? Held().playOnPriceOutOfTime() : ScreenRules::ContinuePrice(0);
}
void IncrementPlayOnCounter() {
    if (Held().incrementPlayOnCounter) Held().incrementPlayOnCounter();
}
void IncrementOutOfTimeCounter() {
    if (Held().incrementOutOfTimeCounter) Held().incrementOutOfTimeCounter();
}
// The default segment is PlayerType::Other with all four limits at 0.
ScreenRules::SegmentLimits Segment() {
    return Held().segment ? Held().segment() : ScreenRules::SegmentLimits{};
}

std::optional<engine::Vec2> GoldenTileRewardPosition() {
    return Held().goldenTileRewardPosition ? Held().goldenTileRewardPosition() : std::nullopt;
}
// A connected fly-in takes over the callback and with it the duty to run it. Without one the
// callback runs before this function returns, so the caller must have its state ready beforehand.
// An empty callback is accepted.
void ShowRewardCollectionAnimation(std::function<void()> onArrived) {
    if (Held().showRewardCollectionAnimation)
        Held().showRewardCollectionAnimation(std::move(onArrived));
    else if (onArrived)
        onArrived();  // no fly-in to wait for
}
void PlaySFX(std::string_view clip, float volume) {
    if (Held().playSfx) Held().playSfx(clip, volume);
}
void PlayHaptic(int preset) {
    if (Held().playHaptic) Held().playHaptic(preset);
}

}  // namespace Quillon::ScreenServices
