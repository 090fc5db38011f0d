/*
 * Reads and writes the game's small saved values through the engine's shared preference store,
 * either plain or encrypted. Calls that take an enum row turn it into its stored name with KeyName
 * and then work on that name. Plain setters put the value in the store and then call Save, while
 * secure ones go through SetSecure and GetSecure, which place the encryption manager between the
 * text and the store. That manager is one pointer shared by the whole program, and
 * InitSecurePlayerPrefs must fill it before the first secure write. Secure numbers and flags
 * travel as text and are parsed on the way back.
 */
#include "framework/prefs/PlayerPrefWrapper.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Numbers.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/security/QuillEncryptionManager.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/StringExtensions.h"

namespace Quillon {

namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

// The static lives inside the function, so it is built on the first call and does not depend on
// the order in which globals of other sources are built. It starts out null, and SetSecure and
// GetSecure test for that. The result is a reference, so InitSecurePlayerPrefs can assign through
// it.
std::shared_ptr<AesEncryptor::QuillEncryptionManager>& manager() {
    static std::shared_ptr<AesEncryptor::QuillEncryptionManager> encryptionManager;
    return encryptionManager;
}

engine::PreferenceStore& store() {
    return engine::PreferenceStore::Shared();
}

// A failed save keeps its changes pending for the next one; the player hears of it, the caller goes on.
void Save() {
    // Catches PreferenceError alone; anything else thrown while saving passes on to the setter's
    // caller.
    try {
        store().Save();
    } catch (const engine::PreferenceError& failure) {
        engine::Log::Report(std::string("saving the preferences failed: ") + failure.what());
    }
}

// True for an empty text as well, since the loop then finds no character that speaks against it.
bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

// Encrypts and stores a text under the key, then saves. The manager is checked and the text
// encrypted before SetString runs, so a throw from either step leaves the previously stored value
// in place.
void SetSecure(std::string_view key, std::string_view plain) {
    auto& encryption = manager();
    if (!encryption) throw engine::CryptoError("secure preferences were used before start-up set them up");
    store().SetString(key, encryption->EncryptString(plain));
    Save();
}

// The decrypted text, or nothing when the key holds no value at all (absent, empty or blank).
std::optional<std::string> GetSecure(std::string_view key) {
    // The empty fallback makes an absent key look the same as a blank one, so one test covers
    // both.
    auto stored = store().GetString(key, "");
    if (IsBlank(stored)) return std::nullopt;
    auto& encryption = manager();
    if (!encryption) {
        engine::Log::Error("DecryptString failed with exception: secure preferences are not set up");
        // This is an empty text, not nullopt: a value does exist but can't be read. Callers
        // therefore parse the empty text and do not use their default, the same outcome as for a
        // value that fails to decrypt.
        return std::string();
    }
    return encryption->DecryptString(stored);
}

}  // namespace

// The literals are the keys under which players' values are already saved, so spellings such as
// paid_suffle_powerup and is_lucky_bonus_reset_dedected have to stay; a changed literal would
// start a new key and leave the old value behind. The returned view points at a literal and stays
// valid for the whole run.
std::string_view PlayerPrefWrapper::KeyName(PlayerPrefKeys key) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a row added to the enum but not here.
    switch (key) {
        case Keys::has_installed: return "has_installed";
        case Keys::lm_current_lives: return "lm_current_lives";
        case Keys::start_level: return "start_level";
        case Keys::today_date: return "today_date";
        case Keys::day_since_install: return "day_since_install";
        case Keys::no_of_attempts_to_complete_level: return "no_of_attempts_to_complete_level";
        case Keys::install_time: return "install_time";
        case Keys::trophy_count: return "trophy_count";
        case Keys::collected_trophy_count_homemenu: return "collected_trophy_count_homemenu";
        case Keys::collected_trophy_count_main: return "collected_trophy_count_main";
        case Keys::lumopass_reset_detected: return "lumopass_reset_detected";
        case Keys::goldentile_collection_stage: return "goldentile_collection_stage";
        case Keys::goldentile_count: return "goldentile_count";
        case Keys::collected_goldentile_count: return "collected_goldentile_count";
        case Keys::decor_room_id: return "decor_room_id";
        case Keys::is_player_exited_previous_match: return "is_player_exited_previous_match";
        case Keys::collected_goldentiles_inlevel: return "collected_goldentiles_inlevel";
        case Keys::room_reward_claimed: return "room_reward_claimed";
        case Keys::selected_theme_bg: return "selected_theme_bg";
        case Keys::total_rooms_completed: return "total_rooms_completed";
        case Keys::collected_coins: return "collected_coins";
        case Keys::collected_build_currency: return "collected_build_currency";
        case Keys::collected_return3_powerup: return "collected_return3_powerup";
        case Keys::collected_undo_powerup: return "collected_undo_powerup";
        case Keys::collected_shuffle_powerup: return "collected_shuffle_powerup";
        case Keys::paid_coins: return "paid_coins";
        case Keys::paid_life: return "paid_life";
        case Keys::paid_blue_leaf: return "paid_blue_leaf";
        case Keys::paid_suffle_powerup: return "paid_suffle_powerup";
        case Keys::paid_return3_powerup: return "paid_return3_powerup";
        case Keys::paid_undo_powerup: return "paid_undo_powerup";
        case Keys::free_coins: return "free_coins";
        case Keys::free_life: return "free_life";
        case Keys::free_blue_leaf: return "free_blue_leaf";
        case Keys::free_shuffle_powerup: return "free_shuffle_powerup";
        case Keys::free_return3_powerup: return "free_return3_powerup";
        case Keys::free_undo_powerup: return "free_undo_powerup";
        case Keys::chest_reward_level: return "chest_reward_level";
        case Keys::global_difficulty_time: return "global_difficulty_time";
        case Keys::lumo_pass_season_started: return "lumo_pass_season_started";
        case Keys::main_menu_session_counter: return "main_menu_session_counter";
        case Keys::viewed_current_lumopass_unlocked_tier: return "viewed_current_lumopass_unlocked_tier";
        case Keys::game_level_attempts: return "game_level_attempts";
        case Keys::daily_puzzle_completed_data: return "daily_puzzle_completed_data";
        case Keys::lucky_bonus_active_reward_index: return "lucky_bonus_active_reward_index";
        case Keys::is_lucky_bonus_reset_dedected: return "is_lucky_bonus_reset_dedected";
        case Keys::fortune_path_win_streak: return "fortune_path_win_streak";
        case Keys::build_currency_spent_once: return "build_currency_spent_once";
        case Keys::lumo_place_lotus_sunk_counter: return "lumo_place_lotus_sunk_counter";
        case Keys::is_undo_powerup_tutorial_shown: return "is_undo_powerup_tutorial_shown";
        case Keys::is_shuffle_powerup_tutorial_shown: return "is_shuffle_powerup_tutorial_shown";
        case Keys::is_return3_powerup_tutorial_shown: return "is_return3_powerup_tutorial_shown";
        case Keys::coming_soon_popup_shown_at_level: return "coming_soon_popup_shown_at_level";
        case Keys::is_reward_multiplier_available: return "is_reward_multiplier_available";
        case Keys::room_clean_up_done: return "room_clean_up_done";
        case Keys::is_first_item_decorated: return "is_first_item_decorated";
        case Keys::triple_reward_timer_reset_at_level: return "triple_reward_timer_reset_at_level";
        case Keys::daily_puzzle_prompt: return "daily_puzzle_prompt";
        case Keys::triple_reward_rv_ads_used_count: return "triple_reward_rv_ads_used_count";
        case Keys::triple_rv_ads_reset_date: return "triple_rv_ads_reset_date";
        case Keys::out_of_space_rv_ads_watched: return "out_of_space_rv_ads_watched";
        case Keys::out_of_space_rv_ads_reset_date: return "out_of_space_rv_ads_reset_date";
        case Keys::levels_completed_for_the_timed_event: return "levels_completed_for_the_timed_event";
        case Keys::is_player_completed_the_timed_event: return "is_player_completed_the_timed_event";
        case Keys::is_player_claimed_timed_event_rewards: return "is_player_claimed_timed_event_rewards";
        case Keys::timed_event_art_assets_index: return "timed_event_art_assets_index";
        case Keys::last_level_chest_reward: return "last_level_chest_reward";
        case Keys::last_journey_chest_reward: return "last_journey_chest_reward";
        case Keys::last_level_chest_reward_index: return "last_level_chest_reward_index";
        case Keys::last_journey_chest_reward_index: return "last_journey_chest_reward_index";
        case Keys::rewardMultiplierTimer_PlayerPref: return "rewardMultiplierTimer_PlayerPref";
        case Keys::rv_reward_multiplier_data: return "rv_reward_multiplier_data";
    }
    // Reached when an int without a row was cast to the enum, for example 14, which lies in a gap
    // of the numbering. The result is an empty key.
    return {};
}

bool PlayerPrefWrapper::HasKey(PlayerPrefKeys key) {
    return HasKey(KeyName(key));
}
// Plain and secure values share one set of keys in the same store, so this answers for both kinds.
// It says nothing about the kind: a row written by a secure setter holds encrypted text and must
// be read with a secure getter.
bool PlayerPrefWrapper::HasKey(std::string_view key) {
    return store().HasKey(key);
}

int PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys key, int defaultValue) {
    return GetPlayerPrefsInt(KeyName(key), defaultValue);
}
int PlayerPrefWrapper::GetPlayerPrefsInt(std::string_view key, int defaultValue) {
    return store().GetInt(key, defaultValue);
}
void PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys key, int value) {
    SetPlayerPrefsInt(KeyName(key), value);
}
// Other setters build on this one: flags and the lotus counter are written through it and so are
// saved without a Save call of their own.
void PlayerPrefWrapper::SetPlayerPrefsInt(std::string_view key, int value) {
    store().SetInt(key, value);
    Save();
}

float PlayerPrefWrapper::GetPlayerPrefsFloat(PlayerPrefKeys key, float defaultValue) {
    return store().GetFloat(KeyName(key), defaultValue);
}
void PlayerPrefWrapper::SetPlayerPrefsFloat(PlayerPrefKeys key, float value) {
    store().SetFloat(KeyName(key), value);
    Save();
}

std::string PlayerPrefWrapper::GetPlayerPrefsString(PlayerPrefKeys key, std::string_view defaultValue) {
    return GetPlayerPrefsString(KeyName(key), defaultValue);
}
std::string PlayerPrefWrapper::GetPlayerPrefsString(std::string_view key, std::string_view defaultValue) {
    return store().GetString(key, defaultValue);
}
void PlayerPrefWrapper::SetPlayerPrefsAsString(PlayerPrefKeys key, std::string_view value) {
    SetPlayerPrefsAsString(KeyName(key), value);
}
void PlayerPrefWrapper::SetPlayerPrefsAsString(std::string_view key, std::string_view value) {
    store().SetString(key, value);
    Save();
}

bool PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys key, bool defaultValue) {
    return GetPlayerPrefsBool(KeyName(key), defaultValue);
}
// The default goes in as 1 or 0 so that it passes the same comparison as a stored value. With a
// default of true, a missing key gives 1 and reads true, while a stored 2 reads false.
bool PlayerPrefWrapper::GetPlayerPrefsBool(std::string_view key, bool defaultValue) {
    return GetPlayerPrefsInt(key, defaultValue ? 1 : 0) == 1;
}
void PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefKeys key, bool value) {
    SetPlayerPrefsBool(KeyName(key), value);
}
void PlayerPrefWrapper::SetPlayerPrefsBool(std::string_view key, bool value) {
    SetPlayerPrefsInt(key, value ? 1 : 0);
}

// Reads the whole list, appends and writes it back, so each call costs one save of the full text.
// Adding 3 and then 7 to an empty list stores "3" and then "3,7". Duplicates are kept, and an
// empty stored text counts as no list, which is why the first element gets no leading comma.
void PlayerPrefWrapper::AddPlayerPrefsStringCollection(PlayerPrefKeys key, std::string_view value) {
    auto stored = GetPlayerPrefsString(key, "");
    SetPlayerPrefsAsString(key, stored.empty() ? std::string(value) : stored + "," + std::string(value));
}

// Walks from comma to comma. For "3,7" the first pass finds the comma at 1, takes "3" and moves
// start to 2; the second finds none, takes "7" and stops. The result thus has one element more
// than the text has commas, and a caller that wants an empty list has to look for the single empty
// element.
std::vector<std::string> PlayerPrefWrapper::GetPlayerPrefsStringCollectionAsArray(PlayerPrefKeys key) {
    auto stored = GetPlayerPrefsString(key, "");
    std::vector<std::string> elements;
    std::size_t start = 0;
    for (;;) {
        auto comma = stored.find(',', start);
        // After a trailing comma, start equals the length of the text. substr allows that position
        // and returns an empty text, so "3," gives "3" and an empty element.
        elements.push_back(stored.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return elements;
}

void PlayerPrefWrapper::DeletePlayerPrefsKey(PlayerPrefKeys key) {
    DeletePlayerPrefsKey(KeyName(key));
}
// Removes a plain or a secure value alike, as both kinds lie under the same key.
void PlayerPrefWrapper::DeletePlayerPrefsKey(std::string_view key) {
    store().DeleteKey(key);
}
// Touches the store alone. The encryption manager stays set, and GlobalVariables::lotusSunkCounter
// keeps its number until UpdateLotusSunkCounter next runs.
void PlayerPrefWrapper::DeletePlayerPrefs() {
    store().DeleteAll();
}
void PlayerPrefWrapper::SavePlayerPrefs() {
    Save();
}

// A later call replaces the manager for all following reads and writes but does not encrypt stored
// values again, so those must still be readable with the new one. Passing null returns to the
// state before set-up.
void PlayerPrefWrapper::InitSecurePlayerPrefs(std::shared_ptr<AesEncryptor::QuillEncryptionManager> encryption) {
    manager() = std::move(encryption);
}

// Hands out a shared pointer, so the manager stays alive while the caller holds it, even if
// another one is set meanwhile. It is null before InitSecurePlayerPrefs.
std::shared_ptr<AesEncryptor::QuillEncryptionManager> PlayerPrefWrapper::EncryptionManager() {
    return manager();
}

// The number is written as text because the manager encrypts text; GetSecurePlayerPrefsInt parses
// it back.
void PlayerPrefWrapper::SetSecurePlayerPrefsInt(PlayerPrefKeys key, int value) {
    SetSecure(KeyName(key), engine::Numbers::Format(static_cast<std::int64_t>(value)));
}
void PlayerPrefWrapper::SetSecurePlayerPrefsFloat(PlayerPrefKeys key, float value) {
    SetSecure(KeyName(key), engine::Numbers::Format(value));
}
// Writes the same texts that the secure int setter would give for 1 and 0, and the getter reads
// them back as an int.
void PlayerPrefWrapper::SetSecurePlayerPrefsBool(PlayerPrefKeys key, bool value) {
    SetSecure(KeyName(key), value ? "1" : "0");
}
void PlayerPrefWrapper::SetSecurePlayerPrefsStrings(PlayerPrefKeys key, std::string_view value) {
    SetSecure(KeyName(key), value);
}
void PlayerPrefWrapper::SetSecurePlayerPrefsStrings(std::string_view key, std::string_view value) {
    SetSecure(key, value);
}

// Two different fallbacks meet here. With a default of 5, an absent key returns 5, but a value
// that is there and can't be decrypted yields an empty text and returns 0. Callers can't tell that
// 0 from a stored one.
int PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefKeys key, int defaultValue) {
    auto plain = GetSecure(KeyName(key));
    return plain ? StringExtensions::ToInt(*plain, 0) : defaultValue;
}
float PlayerPrefWrapper::GetSecurePlayerPrefsFloat(PlayerPrefKeys key, float defaultValue) {
    auto plain = GetSecure(KeyName(key));
    return plain ? StringExtensions::ToFloat(*plain, 0) : defaultValue;
}
// A decrypted text that parses to anything other than 1 reads false, even when the default is
// true.
bool PlayerPrefWrapper::GetSecurePlayerPrefsBool(PlayerPrefKeys key, bool defaultValue) {
    auto plain = GetSecure(KeyName(key));
    return plain ? StringExtensions::ToInt(*plain, 0) == 1 : defaultValue;
}
std::string PlayerPrefWrapper::GetSecurePlayerPrefsString(PlayerPrefKeys key, std::string_view defaultValue) {
    return GetSecurePlayerPrefsString(KeyName(key), defaultValue);
}
std::string PlayerPrefWrapper::GetSecurePlayerPrefsString(std::string_view key, std::string_view defaultValue) {
    auto plain = GetSecure(key);
    return plain ? *plain : std::string(defaultValue);
}

// The stored count is the source and the global a copy of it: the old number is read from the
// store, not from the global, so a first call gives 1 in both. The global is set even when the
// save inside SetPlayerPrefsInt fails and is merely reported.
void PlayerPrefWrapper::UpdateLotusSunkCounter() {
    int count = GetPlayerPrefsInt(PlayerPrefKeys::lumo_place_lotus_sunk_counter, 0) + 1;
    SetPlayerPrefsInt(PlayerPrefKeys::lumo_place_lotus_sunk_counter, count);
    GlobalVariables::lotusSunkCounter = count;
}

}  // namespace Quillon
