/*
 * Translates between the remote configuration keys used in code and the text names they go by. One
 * constant table holds a row for each pair, and both functions search it, one by key and the other
 * by name, so the two directions cannot disagree. Neither function changes any state, and a failed
 * search is answered with an empty result, not an exception.
 */
#include "services/remote_config/RemoteConfigKey.h"

#include <array>
#include <utility>

namespace Quillon {

namespace {

// Each name is spelled exactly like its enumerator, version digits included, so a new version of a
// setting means a new enumerator and a new row. Development and release names are separate rows
// and cannot be derived from each other by swapping the first word:
// Development_DailyPuzzle_DynamicDifficulty has no version, while its release row ends in 1_0_5.
// The array size is written out and must follow the number of rows. Too many rows do not compile,
// but too few do: the spare places would hold key value 0 with an empty name, and a search for
// empty text would then find one.
constexpr std::array<std::pair<RemoteConfigKey, std::string_view>, 66> kNames{{
    {RemoteConfigKey::ShowMiniStore, "ShowMiniStore"},
    {RemoteConfigKey::Development_StoreReviewData_0_0_9, "Development_StoreReviewData_0_0_9"},
    {RemoteConfigKey::Release_StoreReviewData_0_0_9, "Release_StoreReviewData_0_0_9"},
    {RemoteConfigKey::Android_NON_Payer_LevelToDifficultyCurveMapper_Development_1_0_5,
     "Android_NON_Payer_LevelToDifficultyCurveMapper_Development_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_0_Development_1_0_5,
     "Android_NON_Payer_DifficultyLevel_0_Development_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_1_Development_1_0_5,
     "Android_NON_Payer_DifficultyLevel_1_Development_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_2_Development_1_0_5,
     "Android_NON_Payer_DifficultyLevel_2_Development_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_3_Development_1_0_5,
     "Android_NON_Payer_DifficultyLevel_3_Development_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_4_Development_1_0_5,
     "Android_NON_Payer_DifficultyLevel_4_Development_1_0_5"},
    {RemoteConfigKey::Android_Payer_LevelToDifficultyCurveMapper_Development_1_0_5,
     "Android_Payer_LevelToDifficultyCurveMapper_Development_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_0_Development_1_0_5,
     "Android_Payer_DifficultyLevel_0_Development_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_1_Development_1_0_5,
     "Android_Payer_DifficultyLevel_1_Development_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_2_Development_1_0_5,
     "Android_Payer_DifficultyLevel_2_Development_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_3_Development_1_0_5,
     "Android_Payer_DifficultyLevel_3_Development_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_4_Development_1_0_5,
     "Android_Payer_DifficultyLevel_4_Development_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_LevelToDifficultyCurveMapper_Development_1_0_5,
     "iOS_NON_Payer_LevelToDifficultyCurveMapper_Development_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_0_Development_1_0_5,
     "iOS_NON_Payer_DifficultyLevel_0_Development_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_1_Development_1_0_5,
     "iOS_NON_Payer_DifficultyLevel_1_Development_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_2_Development_1_0_5,
     "iOS_NON_Payer_DifficultyLevel_2_Development_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_3_Development_1_0_5,
     "iOS_NON_Payer_DifficultyLevel_3_Development_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_4_Development_1_0_5,
     "iOS_NON_Payer_DifficultyLevel_4_Development_1_0_5"},
    {RemoteConfigKey::iOS_Payer_LevelToDifficultyCurveMapper_Development_1_0_5,
     "iOS_Payer_LevelToDifficultyCurveMapper_Development_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_0_Development_1_0_5, "iOS_Payer_DifficultyLevel_0_Development_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_1_Development_1_0_5, "iOS_Payer_DifficultyLevel_1_Development_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_2_Development_1_0_5, "iOS_Payer_DifficultyLevel_2_Development_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_3_Development_1_0_5, "iOS_Payer_DifficultyLevel_3_Development_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_4_Development_1_0_5, "iOS_Payer_DifficultyLevel_4_Development_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_LevelToDifficultyCurveMapper_Release_1_0_5,
     "Android_NON_Payer_LevelToDifficultyCurveMapper_Release_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_0_Release_1_0_5,
     "Android_NON_Payer_DifficultyLevel_0_Release_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_1_Release_1_0_5,
     "Android_NON_Payer_DifficultyLevel_1_Release_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_2_Release_1_0_5,
     "Android_NON_Payer_DifficultyLevel_2_Release_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_3_Release_1_0_5,
     "Android_NON_Payer_DifficultyLevel_3_Release_1_0_5"},
    {RemoteConfigKey::Android_NON_Payer_DifficultyLevel_4_Release_1_0_5,
     "Android_NON_Payer_DifficultyLevel_4_Release_1_0_5"},
    {RemoteConfigKey::Android_Payer_LevelToDifficultyCurveMapper_Release_1_0_5,
     "Android_Payer_LevelToDifficultyCurveMapper_Release_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_0_Release_1_0_5, "Android_Payer_DifficultyLevel_0_Release_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_1_Release_1_0_5, "Android_Payer_DifficultyLevel_1_Release_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_2_Release_1_0_5, "Android_Payer_DifficultyLevel_2_Release_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_3_Release_1_0_5, "Android_Payer_DifficultyLevel_3_Release_1_0_5"},
    {RemoteConfigKey::Android_Payer_DifficultyLevel_4_Release_1_0_5, "Android_Payer_DifficultyLevel_4_Release_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_LevelToDifficultyCurveMapper_Release_1_0_5,
     "iOS_NON_Payer_LevelToDifficultyCurveMapper_Release_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_0_Release_1_0_5, "iOS_NON_Payer_DifficultyLevel_0_Release_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_1_Release_1_0_5, "iOS_NON_Payer_DifficultyLevel_1_Release_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_2_Release_1_0_5, "iOS_NON_Payer_DifficultyLevel_2_Release_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_3_Release_1_0_5, "iOS_NON_Payer_DifficultyLevel_3_Release_1_0_5"},
    {RemoteConfigKey::iOS_NON_Payer_DifficultyLevel_4_Release_1_0_5, "iOS_NON_Payer_DifficultyLevel_4_Release_1_0_5"},
    {RemoteConfigKey::iOS_Payer_LevelToDifficultyCurveMapper_Release_1_0_5,
     "iOS_Payer_LevelToDifficultyCurveMapper_Release_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_0_Release_1_0_5, "iOS_Payer_DifficultyLevel_0_Release_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_1_Release_1_0_5, "iOS_Payer_DifficultyLevel_1_Release_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_2_Release_1_0_5, "iOS_Payer_DifficultyLevel_2_Release_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_3_Release_1_0_5, "iOS_Payer_DifficultyLevel_3_Release_1_0_5"},
    {RemoteConfigKey::iOS_Payer_DifficultyLevel_4_Release_1_0_5, "iOS_Payer_DifficultyLevel_4_Release_1_0_5"},
    {RemoteConfigKey::Development_DynamicDifficultyData_0_0_8, "Development_DynamicDifficultyData_0_0_8"},
    {RemoteConfigKey::Release_DynamicDifficultyData_0_0_8, "Release_DynamicDifficultyData_0_0_8"},
    {RemoteConfigKey::Development_DynamicDiff_AttemptNumber_1_0_3, "Development_DynamicDiff_AttemptNumber_1_0_3"},
    {RemoteConfigKey::Release_DynamicDiff_AttemptNumber_1_0_3, "Release_DynamicDiff_AttemptNumber_1_0_3"},
    {RemoteConfigKey::Development_DailyPuzzle_DynamicDifficulty, "Development_DailyPuzzle_DynamicDifficulty"},
    {RemoteConfigKey::Release_DailyPuzzle_DynamicDifficulty_1_0_5, "Release_DailyPuzzle_DynamicDifficulty_1_0_5"},
    {RemoteConfigKey::ShufflePowerupDifficultyThreshold, "ShufflePowerupDifficultyThreshold"},
    {RemoteConfigKey::Development_Timed_Event_Data_1_0_8, "Development_Timed_Event_Data_1_0_8"},
    {RemoteConfigKey::Release_Timed_Event_Data_1_0_8, "Release_Timed_Event_Data_1_0_8"},
    {RemoteConfigKey::Development_PlayerSegmentation, "Development_PlayerSegmentation"},
    {RemoteConfigKey::Release_PlayerSegmentation, "Release_PlayerSegmentation"},
    {RemoteConfigKey::Development_Reward_Multiplier_Data, "Development_Reward_Multiplier_Data"},
    {RemoteConfigKey::Release_Reward_Multiplier_Data, "Release_Reward_Multiplier_Data"},
    {RemoteConfigKey::Development_InterstitialStartLevel, "Development_InterstitialStartLevel"},
    {RemoteConfigKey::Release_InterstitialStartLevel, "Release_InterstitialStartLevel"},
}};

}  // namespace

// Gives the text name of a key. The view points at a string literal, so it stays valid for the
// whole run and the caller has nothing to free. The table is a compile-time constant, so the
// function can also be called while other static objects are being initialised.
std::string_view RemoteConfigKeyName(RemoteConfigKey key) {
    // Rows are found by comparing keys, not by using the key as an index, so neither the order of
    // the rows nor the numeric values of the enumerators matter. ShowMiniStore matches at the
    // first row, Release_InterstitialStartLevel only at the last of the 66.
    for (const auto& [row, name] : kNames)
        if (row == key) return name;
    // Reached by a key without a row, such as a new enumerator not yet added to the table; the
    // compiler does not report that omission.
    return {};
}

// The reverse of RemoteConfigKeyName: for a key with a row, passing its name here gives the same
// key back. That holds because no name occurs twice; with a duplicate, the earlier row would win.
std::optional<RemoteConfigKey> RemoteConfigKeyFromName(std::string_view name) {
    // The whole text must match, case included: "ShowMiniStore" is found, but "showministore" or a
    // name with a trailing space is not.
    for (const auto& [row, rowName] : kNames)
        if (rowName == name) return row;
    // An unknown name is an ordinary outcome, kept apart from every real key by the empty
    // optional. Empty text ends here too, since each row has a name.
    return std::nullopt;
}

}  // namespace Quillon
