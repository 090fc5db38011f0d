#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Object.h"
#include "framework/save/PlayerData.h"
#include "framework/save/PlayerDataFile.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon {

// A new player's starting balances, booked to analytics as free sources of "welcome_bonus".
struct WelcomeBonus {
    static constexpr std::string_view source = "welcome_bonus";
    static constexpr bool isPaid = false;
    int coins = QuillonConfig::DEFAULT_COIN_BALANCE;
    int buildCurrency = QuillonConfig::DEFAULT_BUILD_CURRENCY_BALANCE;
    int lives = 5;
    int mixer = QuillonConfig::DEFAULT_SHUFFLE_POWERUP_BALANCE;
    int undo = QuillonConfig::DEFAULT_UNDO_POWERUP_BALANCE;
    int superUndo = QuillonConfig::DEFAULT_RETURN3_POWERUP_BALANCE;
};

// The manager of the player data file, one for the whole run: it loads the file on its first frame (or
// makes a new player's data), saves it whenever the inventory or the highest level changes, and reports a
// new player's starting balances to analytics as the welcome bonus once analytics is ready.
class PlayerDataManager : public engine::Component {
public:
    // The first copy; a second copy destroys its own object.
    static inline engine::Ref<PlayerDataManager> instance;
    // False until start-up loading has finished, then true for the rest of the run.
    static inline bool m_isPlayerDataLoaded = false;
    // Answers IsPlayerDataLoaded while the manager is active; components wait until it answers true.
    static inline std::function<bool()> OnDataInitialized;

    // Links to the services, set by their owners: the session tracker's session number (counted before
    // this manager's first frame), whether analytics is ready, and the welcome-bonus report.
    static inline std::function<int()> sessionNumber;
    static inline std::function<bool()> waitUntilAnalyticsInitialized;
    static inline std::function<void(const WelcomeBonus&)> reportWelcomeBonus;

    static bool IsPlayerDataLoaded() { return m_isPlayerDataLoaded; }

    PlayerData& playerData() { return file_.data; }
    PlayerData& m_playerData = file_.data;

    // False when the write failed; the file layer has reported it and writes it again with the next save.
    bool SaveData() { return file_.SaveData(); }

    // Holds the file's saves while it lives and then writes once, so that grants made together (a win's
    // coins and lotus, a chest's contents, a pack) reach the file together or not at all.
    class HeldSaves {
    public:
        HeldSaves();
        ~HeldSaves();
        HeldSaves(const HeldSaves&) = delete;
        HeldSaves& operator=(const HeldSaves&) = delete;

    private:
        engine::Ref<PlayerDataManager> manager_;
    };
    void UpdateHighestUnlockedLevel() { file_.UpdateHighestUnlockedLevel(); }
    void _AddDefaultData() { file_._AddDefaultData(); }

    void Update() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    PlayerDataFile file_;
    bool welcomeBonusPending_ = false;
};

}  // namespace Quillon
