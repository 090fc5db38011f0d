#pragma once

// The remote-tunable switches and tables of the dynamic difficulty rules, and the rules themselves over
// plain values: a gear (0 to 4) may be swapped for another in the player's first session, on the last life,
// while lives are unlimited, and after repeated failed attempts at a level.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

using GearTable = std::array<std::int32_t, 5>;

struct DynamicDifficultyData {
    bool IsFirstSessionDynamicDiffOn = true;
    bool IsLastLifeDynamicDiffOn = true;
    bool IsUnlimitedLifeDynamicDiffOn = true;
    bool IsAttemptNumberDynamicDiffOn = true;
    GearTable FirstSession_intented_diff_data{0, 1, 1, 1, 1};
    GearTable LastLife_intented_diff_data{0, 1, 2, 2, 2};
    GearTable UnlimitedLife_intented_diff_data{2, 2, 2, 3, 4};
    GearTable AttemptNo_data{0, 1, 2, 3, 3};
    GearTable AttemptNo_gearSwitching_data{0, 0, 1, 2, 3};

    DynamicDifficultyData() = default;
    DynamicDifficultyData(bool firstSession, bool lastLife, bool unlimitedLife, bool attemptNumber,
                          GearTable firstSessionData, GearTable lastLifeData, GearTable unlimitedLifeData,
                          GearTable attemptNoData, GearTable attemptNoGearSwitchingData);

    std::string ToString() const;
    // Nothing when the text is not a JSON object or a member has the wrong type or a table not five
    // entries; members the text lacks keep their defaults.
    static std::optional<DynamicDifficultyData> FromJson(std::string_view text);
};

struct DynamicDifficultyAttemptNumber {
    GearTable AttemptNo_data_IOS_PAYER{0, 7, 7, 7, 7};
    GearTable AttemptNo_data_IOS_NON_PAYER{0, 6, 5, 4, 3};
    GearTable AttemptNo_data_ANDROID_PAYER{0, 7, 7, 7, 7};
    GearTable AttemptNo_data_ANDROID_NON_PAYER{0, 6, 5, 4, 3};
    GearTable AttemptNo_gearSwitching_data_IOS_PAYER{0, 0, 1, 2, 3};
    GearTable AttemptNo_gearSwitching_data_IOS_NON_PAYER{0, 0, 1, 2, 3};
    GearTable AttemptNo_gearSwitching_data_ANDROID_PAYER{0, 0, 1, 2, 3};
    GearTable AttemptNo_gearSwitching_data_ANDROID_NON_PAYER{0, 0, 1, 2, 3};

    static std::optional<DynamicDifficultyAttemptNumber> FromJson(std::string_view text);
};

class DynamicDifficultyRules {
public:
    // Entry g of the table for a gear 0 to 4; any other gear unchanged.
    static std::int32_t MapGear(const GearTable& table, std::int32_t gear);
    // The attempt rule: after A[g] attempts at gear g the level drops to G[g], after A[g - 1] more to
    // G[g - 1], and so on. `attempts` is the count of earlier attempts.
    static std::int32_t AttemptNumberGear(const GearTable& allowed, const GearTable& switching, std::int32_t gear,
                                          std::int32_t attempts);
    // The count after the "_" of an attempt record ("12_3"); nothing when it has none.
    static std::optional<std::int32_t> AttemptsOfRecord(std::string_view record);
};

}  // namespace Quillon
