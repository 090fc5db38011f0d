#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::AesEncryptor {
class QuillEncryptionManager;
}

namespace Quillon {

// The one facade through which the game keeps small values between runs: counters, flags, dates, short
// texts and JSON records, in the engine's preference store. It adds named keys, booleans and comma-joined
// lists stored as ints and texts, and encrypted ("secure") values stored as Base64 text. Every setter saves
// at once; a save that fails is reported on standard error and retried by the next one, so the caller goes on.
//
// A missing or blank secure value reads as the caller's default, while one that is present but does not
// decrypt (damaged, or written with other settings) reads as 0, false or the empty text.
class PlayerPrefWrapper {
public:
    PlayerPrefWrapper() = delete;

    // The stored key of each row is its name, as spelt here.
    enum class PlayerPrefKeys : int {
        has_installed = 0,
        lm_current_lives = 1,
        start_level = 2,
        today_date = 3,
        day_since_install = 4,
        no_of_attempts_to_complete_level = 5,
        install_time = 6,
        trophy_count = 7,
        collected_trophy_count_homemenu = 8,
        collected_trophy_count_main = 9,
        lumopass_reset_detected = 10,
        goldentile_collection_stage = 11,
        goldentile_count = 12,
        collected_goldentile_count = 13,
        decor_room_id = 15,
        is_player_exited_previous_match = 16,
        collected_goldentiles_inlevel = 17,
        room_reward_claimed = 18,
        selected_theme_bg = 19,
        total_rooms_completed = 20,
        collected_coins = 21,
        collected_build_currency = 22,
        collected_return3_powerup = 23,
        collected_undo_powerup = 24,
        collected_shuffle_powerup = 25,
        paid_coins = 26,
        paid_life = 27,
        paid_blue_leaf = 28,
        paid_suffle_powerup = 29,
        paid_return3_powerup = 30,
        paid_undo_powerup = 31,
        free_coins = 32,
        free_life = 33,
        free_blue_leaf = 34,
        free_shuffle_powerup = 35,
        free_return3_powerup = 36,
        free_undo_powerup = 37,
        chest_reward_level = 39,
        global_difficulty_time = 41,
        lumo_pass_season_started = 44,
        main_menu_session_counter = 45,
        viewed_current_lumopass_unlocked_tier = 46,
        game_level_attempts = 47,
        daily_puzzle_completed_data = 48,
        lucky_bonus_active_reward_index = 50,
        is_lucky_bonus_reset_dedected = 52,
        fortune_path_win_streak = 53,
        build_currency_spent_once = 54,
        lumo_place_lotus_sunk_counter = 55,
        is_undo_powerup_tutorial_shown = 56,
        is_shuffle_powerup_tutorial_shown = 57,
        is_return3_powerup_tutorial_shown = 58,
        coming_soon_popup_shown_at_level = 59,
        is_reward_multiplier_available = 60,
        room_clean_up_done = 61,
        is_first_item_decorated = 62,
        triple_reward_timer_reset_at_level = 64,
        daily_puzzle_prompt = 65,
        triple_reward_rv_ads_used_count = 66,
        triple_rv_ads_reset_date = 67,
        out_of_space_rv_ads_watched = 68,
        out_of_space_rv_ads_reset_date = 69,
        levels_completed_for_the_timed_event = 70,
        is_player_completed_the_timed_event = 71,
        is_player_claimed_timed_event_rewards = 72,
        timed_event_art_assets_index = 73,
        last_level_chest_reward = 75,
        last_journey_chest_reward = 76,
        last_level_chest_reward_index = 77,
        last_journey_chest_reward_index = 78,
        rewardMultiplierTimer_PlayerPref = 79,
        rv_reward_multiplier_data = 80,
    };

    class PlayerPrefsStringKey {
    public:
        static constexpr std::string_view TeamConfigurationString = "TeamConfigurationKey";
    };

    // The row's name, which is its stored key.
    static std::string_view KeyName(PlayerPrefKeys key);

    static bool HasKey(PlayerPrefKeys key);
    static bool HasKey(std::string_view key);

    static int GetPlayerPrefsInt(PlayerPrefKeys key, int defaultValue);
    static int GetPlayerPrefsInt(std::string_view key, int defaultValue);
    static void SetPlayerPrefsInt(PlayerPrefKeys key, int value);
    static void SetPlayerPrefsInt(std::string_view key, int value);

    static float GetPlayerPrefsFloat(PlayerPrefKeys key, float defaultValue);
    static void SetPlayerPrefsFloat(PlayerPrefKeys key, float value);

    static std::string GetPlayerPrefsString(PlayerPrefKeys key, std::string_view defaultValue);
    static std::string GetPlayerPrefsString(std::string_view key, std::string_view defaultValue);
    static void SetPlayerPrefsAsString(PlayerPrefKeys key, std::string_view value);
    static void SetPlayerPrefsAsString(std::string_view key, std::string_view value);

    // Stored as the int 1 or 0; only an int of exactly 1 reads as true.
    static bool GetPlayerPrefsBool(PlayerPrefKeys key, bool defaultValue);
    static bool GetPlayerPrefsBool(std::string_view key, bool defaultValue);
    static void SetPlayerPrefsBool(PlayerPrefKeys key, bool value);
    static void SetPlayerPrefsBool(std::string_view key, bool value);

    // A list is one text of elements joined by ","; an element holding a comma reads back as two.
    static void AddPlayerPrefsStringCollection(PlayerPrefKeys key, std::string_view value);
    // The stored text split at every ","; an absent key gives one empty element.
    static std::vector<std::string> GetPlayerPrefsStringCollectionAsArray(PlayerPrefKeys key);

    // Deletions stay unsaved until the next setter or SavePlayerPrefs.
    static void DeletePlayerPrefsKey(PlayerPrefKeys key);
    static void DeletePlayerPrefsKey(std::string_view key);
    // Removes every key of the store, those of other owners too.
    static void DeletePlayerPrefs();
    static void SavePlayerPrefs();

    // Start-up hands over the shared encryption manager before any secure value is used.
    static void InitSecurePlayerPrefs(std::shared_ptr<AesEncryptor::QuillEncryptionManager> manager);
    static std::shared_ptr<AesEncryptor::QuillEncryptionManager> EncryptionManager();

    // Secure setters throw engine::CryptoError when no encryption manager has been set up.
    static void SetSecurePlayerPrefsInt(PlayerPrefKeys key, int value);
    static void SetSecurePlayerPrefsFloat(PlayerPrefKeys key, float value);
    static void SetSecurePlayerPrefsBool(PlayerPrefKeys key, bool value);
    static void SetSecurePlayerPrefsStrings(PlayerPrefKeys key, std::string_view value);
    static void SetSecurePlayerPrefsStrings(std::string_view key, std::string_view value);

    static int GetSecurePlayerPrefsInt(PlayerPrefKeys key, int defaultValue);
    static float GetSecurePlayerPrefsFloat(PlayerPrefKeys key, float defaultValue);
    static bool GetSecurePlayerPrefsBool(PlayerPrefKeys key, bool defaultValue);
    static std::string GetSecurePlayerPrefsString(PlayerPrefKeys key, std::string_view defaultValue);
    static std::string GetSecurePlayerPrefsString(std::string_view key, std::string_view defaultValue);

    // Counts one more lotus spent on decoration, here and in GlobalVariables::lotusSunkCounter.
    static void UpdateLotusSunkCounter();
};

}  // namespace Quillon
