/*
 * Keeps a paid and a free bucket in the player preferences for each currency and power-up, and
 * reports every change as a source or sink event. Changes arrive through the Update methods, from
 * the welcome bonus hook and from the level-won event, and all pass through Book, which adjusts
 * the buckets and says how a spend divides between them. The event is sent after booking, so the
 * buckets stay correct even when no facade exists to report through. On the first session, the
 * buckets are seeded from the current balances once the player data has loaded.
 */
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

#include <algorithm>
#include <limits>

#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/QuillonConfig.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/session/SessionTracker.h"

namespace Quillon {

namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// The buckets are 32-bit preferences: sums that would leave that range stop at its ends.
int Saturated(std::int64_t value) {
    // Takes 64 bits because the sum of two 32-bit values may not fit in 32: 2147483647 plus 10 is
    // stored as 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Lowers ASCII letters only and ignores the locale; other bytes, including those of UTF-8
// sequences, pass through unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The four event names of one resource: direction (source or sink) by origin (free or paid).
struct EventKeys {
    std::string_view sourceFree, sourcePaid, sinkFree, sinkPaid;
};

EventKeys KeysOf(ResourceType type) {
    using N = AnalyticsEventNames;
    switch (type) {
        case ResourceType::Coins:
            return {N::SOURCE_FREE_COINS, N::SOURCE_PAID_COINS, N::SINK_FREE_COINS, N::SINK_PAID_COINS};
        case ResourceType::Lives:
            return {N::SOURCE_FREE_LIFE, N::SOURCE_PAID_LIVES, N::SINK_FREE_LIFE, N::SINK_PAID_LIFE};
        case ResourceType::BuildCurrency:
            return {N::SOURCE_FREE_BLUE_LEAF, N::SOURCE_PAID_BLUE_LEAF, N::SINK_FREE_BLUE_LEAF, N::SINK_PAID_BLUE_LEAF};
    }
    // Reached only by a value outside the enumerators, which is reported as coins; BucketsOf makes
    // the same choice, so bucket and event agree.
    return {N::SOURCE_FREE_COINS, N::SOURCE_PAID_COINS, N::SINK_FREE_COINS, N::SINK_PAID_COINS};
}

// An item outside the store inventory, or one with a negative balance, seeds its bucket with 0.
int Balance(const std::string& itemId) {
    if (!PlayerResourceManager::StoreInventory.contains(itemId)) return 0;
    return std::max(0, PlayerResourceManager::GetBalance(itemId));
}

}  // namespace

QuillonAnalyticsCurrencyTracker::Buckets QuillonAnalyticsCurrencyTracker::BucketsOf(ResourceType type) {
    switch (type) {
        case ResourceType::Coins: return {Keys::paid_coins, Keys::free_coins};
        case ResourceType::Lives: return {Keys::paid_life, Keys::free_life};
        case ResourceType::BuildCurrency: return {Keys::paid_blue_leaf, Keys::free_blue_leaf};
    }
    return {Keys::paid_coins, Keys::free_coins};
}

// Both shuffle keys belong to Mixer and both return3 keys to Super_Undo. These keys are where the
// amounts are stored on the device, so remapping one would detach a player's existing amounts.
QuillonAnalyticsCurrencyTracker::Buckets QuillonAnalyticsCurrencyTracker::BucketsOf(PowerUpType type) {
    switch (type) {
        case PowerUpType::Mixer: return {Keys::paid_suffle_powerup, Keys::free_shuffle_powerup};
        case PowerUpType::Super_Undo: return {Keys::paid_return3_powerup, Keys::free_return3_powerup};
        case PowerUpType::Undo: return {Keys::paid_undo_powerup, Keys::free_undo_powerup};
    }
    return {Keys::paid_undo_powerup, Keys::free_undo_powerup};
}

void QuillonAnalyticsCurrencyTracker::Awake() {
    // The first live tracker keeps the role; a second one leaves both the reference and the hook
    // alone.
    if (instance && instance.Get() != this) return;
    instance = this;
    // The hook captures nothing and looks the tracker up on each call, so it may outlive this
    // component: with no live tracker the bonus is simply not booked. Parts of the bonus that are
    // 0 are skipped by the Update methods.
    PlayerDataManager::reportWelcomeBonus = [](const WelcomeBonus& bonus) {
        auto tracker = QuillonAnalyticsCurrencyTracker::instance;
        if (!tracker) return;
        tracker->UpdateCoins(WelcomeBonus::source, bonus.coins, WelcomeBonus::isPaid);
        tracker->UpdateBuildCurrency(WelcomeBonus::source, bonus.buildCurrency, WelcomeBonus::isPaid);
        tracker->UpdateLives(WelcomeBonus::source, bonus.lives, WelcomeBonus::isPaid);
        tracker->UpdatePowerups(WelcomeBonus::source, PowerUpType::Mixer, bonus.mixer, WelcomeBonus::isPaid);
        tracker->UpdatePowerups(WelcomeBonus::source, PowerUpType::Undo, bonus.undo, WelcomeBonus::isPaid);
        tracker->UpdatePowerups(WelcomeBonus::source, PowerUpType::Super_Undo, bonus.superUndo, WelcomeBonus::isPaid);
    };
}

void QuillonAnalyticsCurrencyTracker::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void QuillonAnalyticsCurrencyTracker::OnEnable() {
    EventSystem::QuillEventHandler::AddListener(
        EventID::EVENT_ON_PLAYER_WON,
        EventSystem::Callback(this, &QuillonAnalyticsCurrencyTracker::Callback_On_Player_Won_The_Level), 5);
}

void QuillonAnalyticsCurrencyTracker::OnDisable() {
    // Names the same event and method as OnEnable, so that the listener added there is the one
    // removed and wins are not booked while the component is disabled.
    EventSystem::QuillEventHandler::RemoveListener(
        EventID::EVENT_ON_PLAYER_WON,
        EventSystem::Callback(this, &QuillonAnalyticsCurrencyTracker::Callback_On_Player_Won_The_Level));
}

void QuillonAnalyticsCurrencyTracker::Start() {
    // Seeding belongs to the first session; later sessions go on from the stored buckets.
    if (SessionTracker::SessionNumber == 1) StartRoutine(WaitAndSeed());
}

engine::Routine QuillonAnalyticsCurrencyTracker::WaitAndSeed() {
    // Balances read before the player data has loaded would seed the buckets with wrong amounts.
    co_await engine::Until([] { return PlayerDataManager::m_isPlayerDataLoaded; });
    CheckAndInitFirstTime();
}

// Returns true while none of the listed keys is stored, that is, while seeding is still allowed.
// One stored key is enough to make it false.
bool QuillonAnalyticsCurrencyTracker::HasKeys() {
    for (auto key : {Keys::paid_coins, Keys::paid_suffle_powerup, Keys::paid_undo_powerup, Keys::paid_return3_powerup,
                     Keys::free_coins, Keys::free_shuffle_powerup, Keys::free_undo_powerup, Keys::free_return3_powerup,
                     Keys::free_life, Keys::free_blue_leaf})
        if (PlayerPrefWrapper::HasKey(key)) return false;
    return true;
}

void QuillonAnalyticsCurrencyTracker::CheckAndInitFirstTime() {
    // Any bucket already booked blocks the seeding, since writing whole balances over it would
    // lose its paid and free division.
    if (!HasKeys()) return;
    int lives = 0;
    if (auto manager = LivesManager::Instance()) lives = manager->getCurrentLives();
    // Everything held at this point counts as free. The paid buckets are not written, and Book
    // reads a missing one as 0.
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::free_coins, Balance(PlayerResourceManager::COINS_ITEM_ID));
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::free_life, lives);
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::free_blue_leaf, Balance(PlayerResourceManager::BUILD_CURRENCY_ITEM_ID));
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::free_shuffle_powerup,
                                         Balance(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID));
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::free_undo_powerup, Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID));
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::free_return3_powerup,
                                         Balance(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID));
}

// Books the win reward as free income from the configured amounts; the event's own arguments are
// not needed.
void QuillonAnalyticsCurrencyTracker::Callback_On_Player_Won_The_Level(const EventSystem::Payload& /*args*/) {
    UpdateCoins("level_completed", QuillonConfig::WIN_REWARD_COIN_COUNT, false);
    UpdateBuildCurrency("level_completed", QuillonConfig::WIN_REWARD_BUILD_CURRENCY_COUNT, false);
}

// Applies a signed amount to the bucket named by isPaid and lets a shortfall run into the other.
// With free 30 and paid 50, an unpaid change of -40 leaves free 0 and paid 40, and the split is 30
// free and 10 paid. The split describes spending only; for income it stays zero.
QuillonAnalyticsCurrencyTracker::SinkSplit QuillonAnalyticsCurrencyTracker::Book(const Buckets& buckets,
                                                                                 std::int32_t amount, bool isPaid) {
    Keys firstKey = isPaid ? buckets.paid : buckets.free;
    Keys secondKey = isPaid ? buckets.free : buckets.paid;
    std::int64_t first = PlayerPrefWrapper::GetPlayerPrefsInt(firstKey, 0);
    std::int64_t second = PlayerPrefWrapper::GetPlayerPrefsInt(secondKey, 0);
    // Added in 64 bits, so the sign test below sees the true sum.
    std::int64_t next = first + amount;
    if (next >= 0) {
        PlayerPrefWrapper::SetPlayerPrefsInt(firstKey, Saturated(next));
    } else {
        // The deficit spills into the other bucket, which may go below zero.
        PlayerPrefWrapper::SetPlayerPrefsInt(firstKey, 0);
        // Here next is negative, so adding it subtracts the shortfall: 50 plus -10 leaves 40.
        PlayerPrefWrapper::SetPlayerPrefsInt(secondKey, Saturated(second + next));
    }
    SinkSplit split;
    if (amount < 0) {
        // Widened before negation, because the smallest 32-bit value has no positive counterpart
        // in 32 bits.
        std::int64_t spent = -static_cast<std::int64_t>(amount);
        std::int64_t fromFirst = std::min(first, spent);
        std::int64_t fromSecond = first < spent ? spent - first : 0;
        // The first bucket is the paid one for a paid change and the free one otherwise, so the
        // two shares are put back under their own names.
        if (isPaid) {
            split.paidValue = fromFirst;
            split.freeValue = fromSecond;
        } else {
            split.freeValue = fromFirst;
            split.paidValue = fromSecond;
        }
    }
    return split;
}

void QuillonAnalyticsCurrencyTracker::Update(ResourceType type, std::string source, std::int32_t amount, bool isPaid) {
    // A zero change would alter no bucket, yet would still write the preferences.
    if (amount == 0) return;
    // Booked before the facade is looked up: without a facade the event is lost but the buckets
    // still follow the player's holdings.
    auto split = Book(BucketsOf(type), amount, isPaid);
    auto facade = AllAnalyticsManager::instance;
    if (!facade) return;
    auto keys = KeysOf(type);
    if (amount > 0) {
        facade->RecordEconomySource(isPaid ? keys.sourcePaid : keys.sourceFree, source, amount, isPaid);
        return;
    }
    // A spend that crosses buckets yields two events, free first: 30 free and 10 paid in the
    // example at Book. A share of zero or less sends nothing.
    if (split.freeValue > 0) facade->RecordEconomySink(keys.sinkFree, source, split.freeValue);
    if (split.paidValue > 0) facade->RecordEconomySink(keys.sinkPaid, source, split.paidValue);
}

void QuillonAnalyticsCurrencyTracker::UpdateCoins(std::string_view source, std::int32_t amount, bool isPaid) {
    // Only coin sources are lowered, so "Shop" and "shop" report as one source here, while the
    // other resources keep the caller's spelling.
    Update(ResourceType::Coins, Lower(source), amount, isPaid);
}

void QuillonAnalyticsCurrencyTracker::UpdateLives(std::string_view source, std::int32_t amount, bool isPaid) {
    Update(ResourceType::Lives, std::string(source), amount, isPaid);
}

void QuillonAnalyticsCurrencyTracker::UpdateBuildCurrency(std::string_view source, std::int32_t amount, bool isPaid) {
    Update(ResourceType::BuildCurrency, std::string(source), amount, isPaid);
}

// Follows the same steps as Update, but the event names are shared by all power-ups, so the type
// travels as an argument of the event.
void QuillonAnalyticsCurrencyTracker::UpdatePowerups(std::string_view source, PowerUpType powerUpType,
                                                     std::int32_t amount, bool isPaid) {
    if (amount == 0) return;
    auto split = Book(BucketsOf(powerUpType), amount, isPaid);
    auto facade = AllAnalyticsManager::instance;
    if (!facade) return;
    using N = AnalyticsEventNames;
    if (amount > 0) {
        facade->RecordPowerUpSource(isPaid ? N::SOURCE_PAID_POWERUPS : N::SOURCE_FREE_POWERUPS, powerUpType, source,
                                    amount, isPaid);
        return;
    }
    if (split.freeValue > 0) facade->RecordPowerUpSink(N::SINK_FREE_POWERUPS, powerUpType, source, split.freeValue);
    if (split.paidValue > 0) facade->RecordPowerUpSink(N::SINK_PAID_POWERUPS, powerUpType, source, split.paidValue);
}

}  // namespace Quillon
