/*
 * Checks the preference wrapper against the store beneath it, often writing through one and
 * reading through the other. Plain values are stored under the key's name, while secure values
 * pass through the encryption manager and are stored as Base64 text. Reopening the store shows
 * what was really saved, as opposed to merely held in memory. The tests also fix how missing,
 * blank and damaged values are answered, since these cases give different results.
 */
#include "framework/prefs/PlayerPrefWrapper.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Crypto.h"
#include "framework/FrameworkFixture.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon {
namespace {

using Keys = PlayerPrefWrapper::PlayerPrefKeys;

class PlayerPrefWrapperTest : public testing::FrameworkFixture {};

TEST_F(PlayerPrefWrapperTest, KeysAreStoredUnderTheirRowNames) {
    EXPECT_EQ(PlayerPrefWrapper::KeyName(Keys::day_since_install), "day_since_install");
    EXPECT_EQ(PlayerPrefWrapper::KeyName(Keys::rewardMultiplierTimer_PlayerPref), "rewardMultiplierTimer_PlayerPref");
    // Pins the numeric values of two keys, so inserting or reordering entries ahead of them in the
    // enum is noticed.
    EXPECT_EQ(static_cast<int>(Keys::rv_reward_multiplier_data), 80);
    EXPECT_EQ(static_cast<int>(Keys::decor_room_id), 15);
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::start_level, 4);
    // Reads the store directly, which proves that the name is used as it is, without a prefix.
    EXPECT_EQ(Store().GetInt("start_level", 0), 4);
    EXPECT_TRUE(PlayerPrefWrapper::HasKey("start_level"));
}

TEST_F(PlayerPrefWrapperTest, EverySetterSavesAtOnce) {
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::paid_coins, 7);
    PlayerPrefWrapper::SetPlayerPrefsFloat(Keys::paid_life, 1.5f);
    PlayerPrefWrapper::SetPlayerPrefsAsString(Keys::install_time, "then");
    PlayerPrefWrapper::SetPlayerPrefsBool("SoundStatus", true);
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::trophy_count, 12);
    PlayerPrefWrapper::DeletePlayerPrefsKey(Keys::paid_life);  // a deletion waits for the next save
    // Reopening brings back the last saved state, so paid_life returns as 1.5. The deletion has to
    // come after all the setters: a later setter would save at once and carry the deletion with
    // it.
    Reopen();
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Keys::paid_coins, 0), 7);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsFloat(Keys::paid_life, 0), 1.5f);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsString(Keys::install_time, ""), "then");
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool("SoundStatus", false));
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::trophy_count, 0), 12);
}

TEST_F(PlayerPrefWrapperTest, OnlyTheIntOneReadsAsTrue) {
    // The key has not been written yet, so this true is simply the default coming back.
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_first_item_decorated, true));
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::is_first_item_decorated, 2);
    // A stored value beats the default even when it is not a valid flag: 2 reads as false although
    // true was offered.
    EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_first_item_decorated, true));
    PlayerPrefWrapper::SetPlayerPrefsBool(Keys::is_first_item_decorated, true);
    EXPECT_EQ(Store().GetInt("is_first_item_decorated", 0), 1);
    EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(Keys::is_first_item_decorated, false));
}

TEST_F(PlayerPrefWrapperTest, ListsAreCommaJoinedTexts) {
    // A missing list reads as one empty text, not as an empty vector, so a caller testing for
    // "nothing yet" has to look at the first element.
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsStringCollectionAsArray(Keys::daily_puzzle_completed_data),
              std::vector<std::string>{""});
    // The first addition replaces that empty element instead of following it; otherwise the result
    // would begin with a blank entry.
    PlayerPrefWrapper::AddPlayerPrefsStringCollection(Keys::daily_puzzle_completed_data, "a");
    PlayerPrefWrapper::AddPlayerPrefsStringCollection(Keys::daily_puzzle_completed_data, "b");
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsStringCollectionAsArray(Keys::daily_puzzle_completed_data),
              (std::vector<std::string>{"a", "b"}));
    // Commas inside an added text are not escaped, so one item "c,d" is stored exactly as two
    // items would be.
    PlayerPrefWrapper::AddPlayerPrefsStringCollection(Keys::daily_puzzle_completed_data, "c,d");
    EXPECT_EQ(Store().GetString("daily_puzzle_completed_data"), "a,b,c,d");
}

TEST_F(PlayerPrefWrapperTest, SecureValuesAreStoredEncrypted) {
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::goldentile_count, 7);
    auto stored = Store().GetString("goldentile_count");
    EXPECT_NE(stored, "7");
    // The decode succeeding shows that the stored text is valid Base64, which lets the encrypted
    // bytes be kept as an ordinary string preference.
    EXPECT_NO_THROW(engine::Crypto::Base64Decode(stored));
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::goldentile_count, 0), 7);

    PlayerPrefWrapper::SetSecurePlayerPrefsBool(Keys::lumopass_reset_detected, true);
    PlayerPrefWrapper::SetSecurePlayerPrefsFloat(Keys::fortune_path_win_streak, 2.25f);
    PlayerPrefWrapper::SetSecurePlayerPrefsStrings("LumoPassTimeStamp", "12345");
    EXPECT_TRUE(PlayerPrefWrapper::GetSecurePlayerPrefsBool(Keys::lumopass_reset_detected, false));
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsFloat(Keys::fortune_path_win_streak, 0), 2.25f);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsString("LumoPassTimeStamp", ""), "12345");
}

TEST_F(PlayerPrefWrapperTest, MissingOrBlankSecureValuesGiveTheDefaultAndDamagedOnesZero) {
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::decor_room_id, 1), 1);
    // Whitespace alone is treated like a missing key, so the default of 1 comes back rather than
    // the 0 given for damaged text.
    Store().SetString("decor_room_id", "  \t");
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::decor_room_id, 1), 1);

    ::testing::internal::CaptureStderr();
    // The failure is reported through the log, which must be on while stderr is captured or there
    // would be no message to find.
    engine::Log::SetEnabled(true);
    Store().SetString("decor_room_id", "not base64");
    // The key is present but cannot be decrypted, so the result is 0 and the offered default of 1
    // is ignored. A caller can thus tell damaged from missing by choosing a default other than 0.
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::decor_room_id, 1), 0);
    engine::Log::SetEnabled(false);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("DecryptString failed with exception: "),
              std::string::npos);

    // Encrypted with another key: present but unreadable, so 0 and false rather than the defaults.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::goldentile_collection_stage, 5);
    PlayerPrefWrapper::SetSecurePlayerPrefsStrings("flag", "1");
    // Replaces the manager that later reads use, while the two values above stay in the store as
    // encrypted under the earlier key.
    QuillonUtils::InitUtilityManager(kIV, "another key of thirty-two chars!", 128, 256);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::goldentile_collection_stage, 1), 0);
    EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsString("flag", "x"), "");
}

TEST_F(PlayerPrefWrapperTest, SecureWritesNeedTheEncryptionManager) {
    PlayerPrefWrapper::InitSecurePlayerPrefs(nullptr);
    EXPECT_THROW(PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::trophy_count, 1), engine::CryptoError);
    // Encryption comes before the write, so the exception leaves no entry behind, not even a plain
    // one.
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(Keys::trophy_count));
}

TEST_F(PlayerPrefWrapperTest, LotusSunkCounterCountsUpHereAndInTheGlobals) {
    PlayerPrefWrapper::UpdateLotusSunkCounter();
    PlayerPrefWrapper::UpdateLotusSunkCounter();
    // Each call raises the global and the stored counter together; two calls from zero must leave
    // both at 2.
    EXPECT_EQ(GlobalVariables::lotusSunkCounter, 2);
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsInt(Keys::lumo_place_lotus_sunk_counter, 0), 2);
}

TEST_F(PlayerPrefWrapperTest, DeletingEverythingTakesOtherOwnersKeysToo) {
    PlayerPrefWrapper::SetPlayerPrefsInt("SessionNumber", 3);
    PlayerPrefWrapper::SetPlayerPrefsInt(Keys::paid_coins, 3);
    PlayerPrefWrapper::DeletePlayerPrefs();
    // The deletion alone changes just the state in memory. Without this save, reopening would
    // bring both keys back.
    PlayerPrefWrapper::SavePlayerPrefs();
    Reopen();
    EXPECT_FALSE(PlayerPrefWrapper::HasKey("SessionNumber"));
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(Keys::paid_coins));
}

}  // namespace
}  // namespace Quillon
