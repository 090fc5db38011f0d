#pragma once

// The player's lives: a level of the main game given up or left unfinished costs one, one comes back every
// 1800 seconds up to the maximum, and rewards grant minutes of unlimited lives. The state lives in saved
// preferences and is measured against the device clock, so lives keep coming back while the game is closed
// and are caught up on the next launch. Other code reaches the one manager through Singleton::Instance.

#include <string>
#include <string_view>

#include "economy/resources/ListenerList.h"
#include "engine/scene/Object.h"
#include "framework/utils/Singleton.h"

namespace Quillon {

// The lives constants.
struct LMConfig {
    static inline int TOTAL_LIFE_SLOTS = 5;
    static inline int BASIC_LIFE_SLOTS = 0;
    static constexpr int REFILL_LIFE_SECONDS = 1800;
    static constexpr int MAX_EXTRA_LIFE_SLOTS = 3;
    static constexpr int UNLIMITED_LIVES_SECONDS = 30;
    static constexpr int UNLIMITED_LIVES_SECONDS_15_MIN = 900;
    static constexpr int UNLIMITED_LIVES_SECONDS_30_MIN = 1800;
    static constexpr int UNLIMITED_LIVES_SECONDS_1_DAY = 86400;
    static constexpr int UNLIMITED_LIVES_SECONDS_7_DAY = 604800;
    static constexpr int UNLIMITED_LIVES_SECONDS_30_DAY = 2592000;
    static constexpr std::string_view TEXT_FULL_LIVES = "Full";
    static constexpr std::string_view TEXT_HOURS_LEFT = "hrs";
    static constexpr std::string_view TEXT_DAYS_LEFT = "days";
    static constexpr std::string_view PERMANENT_FULL_LIVES = "PERMANENT_FULL_LIVES";
    static constexpr std::string_view VIP_OFFER_START_TIME = "VIP_OFFER_START_TIME";
    static constexpr int VIP_OFFER_TIME_SECONDS = 172800;
};

class LivesManager : public Singleton<LivesManager> {
public:
    static constexpr std::string_view ID_CURRENT_LIVES = "lm_current_lives";
    static constexpr std::string_view ID_REGENERATION_TIMESTAMP = "lm_reset_timestamp";
    static constexpr std::string_view ID_UNLIMITED_TIMESTAMP = "lm_unlimited_timestamp";
    static constexpr std::string_view ID_EXTRA_LIVE_SLOTS = "lm_extra_slots";
    static constexpr std::string_view ID_FIRST_TIME = "lm_first_time";
    static constexpr std::string_view ID_UNLIMITED_LIVES_REWARDED = "unlimited_lives_rewarded";

    // Called with the lives message ("∞" or the count) whenever the count changes.
    using EnergyChangedCallback = ListenerList<const std::string&>::Handler;
    static inline ListenerList<const std::string&> onLivesChanged;

    int currentLives = 0;
    int extraLives = 0;
    // The instants as stored: the next life due, and the end of unlimited lives; "0" for none.
    std::string regenerationTimestamp = "0";
    std::string unlimitedTimestamp = "0";

    bool canPlay();
    void looseOneLife();
    void refillOneLife();
    void refillAllLives();
    void refillXLives(int count);
    void refillMutipleLives(int count);
    void getUnlimitedLivesFor_Min(int minutes);
    bool isUnlimitedLives() const;
    // Clamped to 0..maximum; the clamped value is kept in memory.
    int getCurrentLives();
    int getMaxNumberOfLives() const { return LMConfig::TOTAL_LIFE_SLOTS + extraLives; }
    bool GetIfLivesFullStatus() const { return currentLives == getMaxNumberOfLives(); }
    bool canRefillLives() const { return currentLives < getMaxNumberOfLives() && !isUnlimitedLives(); }
    bool canLooseLife() const { return currentLives > 0 && !isUnlimitedLives(); }
    bool canGetUnlimitedLives() const { return !isUnlimitedLives(); }
    // Next-life instant minus now.
    double getRefillSecondsLeft() const;
    // 0 when full; else the seconds to the next life plus a period for each further missing life.
    double getFullRefillSecondsLeft() const;
    std::string getCurrentLivesMsg() const;
    std::string getTimeLeftMsg() const;
    bool IsUnlimitedLivesRewarded() const;
    void ResetUnlimitedLivesRewardedData();
    void InvokeEnergyChangedCallback();

    // Fixed periods of unlimited lives, each only while lives are not unlimited already: 30 seconds; 1, 7 or
    // 30 days (any other number of days is one); 30 seconds that the permanent flag then makes for ever.
    void getUnlimitedLives();
    void getUnlimitedLives(int days);
    void getUnlimitedLivesPermanent();
    // Unlimited lives end 15 minutes from now.
    void getUnlimitedLivesFor15Min();
    // A rewarded ad's energy: at least 2 lives.
    void GiveEnergyOnWatchAds();
    // Lives become 10, past the slots, without a notification.
    void UpdateReward();
    // Stores the current lives plus `lives`; answers the stored lives.
    void SetLifeSlots(int lives);
    int GetLifeSlots() const;

    bool canGetExtraLifeSlot() const { return extraLives < LMConfig::MAX_EXTRA_LIFE_SLOTS; }
    void getExtraLifeSlot(int lives);

    // The regeneration check, run every second while lives are below the maximum.
    void CheckRegeneration();
    // The unlimited check, run every second while unlimited lives last.
    void CheckUnlimited();

protected:
    void Start() override;

private:
    void FirstStart();
    void ReadState();
    void StoreLives();
    void SetNextLifeDue(double instant);
    void BeginRegenerationCheck();
    void BeginUnlimitedCheck();
    // Refills every life and makes lives unlimited for `seconds`, unless they are already.
    bool StartUnlimited(double seconds);
    void ReportRegenerated(int restored);
    static double Now();

    // Each begin or stop of a check moves its generation on; a running check that sees another ends.
    int regenerationGeneration_ = 0;
    int unlimitedGeneration_ = 0;
};

}  // namespace Quillon
