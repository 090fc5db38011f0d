/*
 * Lists the remote parameters and declares the conversions between a row and its text name.
 * RemoteConfigManager turns a row into text with RemoteConfigKeyName before it asks the remote
 * service for a value, so renaming a row changes the key that is requested. Many parameters come
 * as a Development row and a Release row, and the difficulty tables are split further by platform
 * and by payer status. Code that needs such a value has to pick the exact row, because nothing
 * here maps one variant to another.
 */
#pragma once

// The names of the remote-configuration parameters. A row's remote key is its name as text; the values
// are fixed as stored (there is no 1).

#include <optional>
#include <string_view>

namespace Quillon {

// Value 1 is a gap, so not every int between the first and last row is a row; an int cast to this
// type can miss them all, and its name is then empty.
enum class RemoteConfigKey : int {
    ShowMiniStore = 0,
    Development_StoreReviewData_0_0_9 = 2,
    Release_StoreReviewData_0_0_9 = 3,
    // Starts a run of 24 rows, 4 to 27: four groups of six, each a level-to-curve mapper followed
    // by difficulty levels 0 to 4.
    Android_NON_Payer_LevelToDifficultyCurveMapper_Development_1_0_5 = 4,
    // Rows without a number take the previous value plus one, so this is 5 and the run ends at 27.
    // Inserting or reordering a row here would shift the ones after it.
    Android_NON_Payer_DifficultyLevel_0_Development_1_0_5,
    Android_NON_Payer_DifficultyLevel_1_Development_1_0_5,
    Android_NON_Payer_DifficultyLevel_2_Development_1_0_5,
    Android_NON_Payer_DifficultyLevel_3_Development_1_0_5,
    Android_NON_Payer_DifficultyLevel_4_Development_1_0_5,
    Android_Payer_LevelToDifficultyCurveMapper_Development_1_0_5,
    Android_Payer_DifficultyLevel_0_Development_1_0_5,
    Android_Payer_DifficultyLevel_1_Development_1_0_5,
    Android_Payer_DifficultyLevel_2_Development_1_0_5,
    Android_Payer_DifficultyLevel_3_Development_1_0_5,
    Android_Payer_DifficultyLevel_4_Development_1_0_5,
    iOS_NON_Payer_LevelToDifficultyCurveMapper_Development_1_0_5,
    iOS_NON_Payer_DifficultyLevel_0_Development_1_0_5,
    iOS_NON_Payer_DifficultyLevel_1_Development_1_0_5,
    iOS_NON_Payer_DifficultyLevel_2_Development_1_0_5,
    iOS_NON_Payer_DifficultyLevel_3_Development_1_0_5,
    iOS_NON_Payer_DifficultyLevel_4_Development_1_0_5,
    iOS_Payer_LevelToDifficultyCurveMapper_Development_1_0_5,
    iOS_Payer_DifficultyLevel_0_Development_1_0_5,
    iOS_Payer_DifficultyLevel_1_Development_1_0_5,
    iOS_Payer_DifficultyLevel_2_Development_1_0_5,
    iOS_Payer_DifficultyLevel_3_Development_1_0_5,
    iOS_Payer_DifficultyLevel_4_Development_1_0_5,
    // The Release run repeats the Development order, so a row here is its Development twin plus
    // 24: the iOS payer mapper is 22 there and 46 here. It ends at 51, just below the next fixed
    // value.
    Android_NON_Payer_LevelToDifficultyCurveMapper_Release_1_0_5 = 28,
    Android_NON_Payer_DifficultyLevel_0_Release_1_0_5,
    Android_NON_Payer_DifficultyLevel_1_Release_1_0_5,
    Android_NON_Payer_DifficultyLevel_2_Release_1_0_5,
    Android_NON_Payer_DifficultyLevel_3_Release_1_0_5,
    Android_NON_Payer_DifficultyLevel_4_Release_1_0_5,
    Android_Payer_LevelToDifficultyCurveMapper_Release_1_0_5,
    Android_Payer_DifficultyLevel_0_Release_1_0_5,
    Android_Payer_DifficultyLevel_1_Release_1_0_5,
    Android_Payer_DifficultyLevel_2_Release_1_0_5,
    Android_Payer_DifficultyLevel_3_Release_1_0_5,
    Android_Payer_DifficultyLevel_4_Release_1_0_5,
    iOS_NON_Payer_LevelToDifficultyCurveMapper_Release_1_0_5,
    iOS_NON_Payer_DifficultyLevel_0_Release_1_0_5,
    iOS_NON_Payer_DifficultyLevel_1_Release_1_0_5,
    iOS_NON_Payer_DifficultyLevel_2_Release_1_0_5,
    iOS_NON_Payer_DifficultyLevel_3_Release_1_0_5,
    iOS_NON_Payer_DifficultyLevel_4_Release_1_0_5,
    iOS_Payer_LevelToDifficultyCurveMapper_Release_1_0_5,
    iOS_Payer_DifficultyLevel_0_Release_1_0_5,
    iOS_Payer_DifficultyLevel_1_Release_1_0_5,
    iOS_Payer_DifficultyLevel_2_Release_1_0_5,
    iOS_Payer_DifficultyLevel_3_Release_1_0_5,
    iOS_Payer_DifficultyLevel_4_Release_1_0_5,
    Development_DynamicDifficultyData_0_0_8 = 52,
    Release_DynamicDifficultyData_0_0_8 = 53,
    Development_DynamicDiff_AttemptNumber_1_0_3 = 54,
    Release_DynamicDiff_AttemptNumber_1_0_3 = 55,
    Development_DailyPuzzle_DynamicDifficulty = 56,
    // The suffix differs from the Development row above, so swapping the prefix in the text does
    // not give this key.
    Release_DailyPuzzle_DynamicDifficulty_1_0_5 = 57,
    // A single row with no Development twin. It also flips the parity: Development rows are even
    // before it (56) and odd after it (59).
    ShufflePowerupDifficultyThreshold = 58,
    Development_Timed_Event_Data_1_0_8 = 59,
    Release_Timed_Event_Data_1_0_8 = 60,
    Development_PlayerSegmentation = 61,
    Release_PlayerSegmentation = 62,
    Development_Reward_Multiplier_Data = 63,
    Release_Reward_Multiplier_Data = 64,
    Development_InterstitialStartLevel = 65,
    Release_InterstitialStartLevel = 66,
};

// The row's name, its remote key; empty for a value outside the rows.
std::string_view RemoteConfigKeyName(RemoteConfigKey key);
// The row of a name, or nothing.
std::optional<RemoteConfigKey> RemoteConfigKeyFromName(std::string_view name);

}  // namespace Quillon
