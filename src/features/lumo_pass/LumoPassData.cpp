/*
 * Holds the ladder's numbers, the arithmetic on them and the saved flag of an ended season. Each
 * row stores only the cups from the tier before it, so the rules work with running sums, and they
 * take the table as an argument to serve a component's own copy as well as the fixed one.
 */
#include "features/lumo_pass/LumoPassData.h"

#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"

namespace Quillon {

namespace {
// Not a row of the key list: only the pass reads it.
constexpr std::string_view kSeasonEndedKey = "lumo_pass_season_ended";
}  // namespace

// The second column adds up to these totals for tiers 0 to 10: 0, 5, 10, 15, 25, 35, 45, 60, 75,
// 100, 130. Rows must stay in tier order, as the rules use the index as the tier.
const std::vector<LumoPassDataStruct>& LumoPassData::Table() {
    // tier, cups, golden, chest, coin, lives, lotus, super-undo, undo, mixer
    static const std::vector<LumoPassDataStruct> table{
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},   {1, 5, 0, 0, 0, 0, 0, 0, 1, 0},   {2, 5, 1, 0, 0, 0, 0, 0, 1, 1},
        {3, 5, 1, 1, 30, 0, 0, 0, 1, 1},  {4, 10, 0, 0, 0, 0, 0, 0, 0, 3},  {5, 10, 1, 0, 0, 0, 0, 0, 3, 3},
        {6, 10, 1, 1, 0, 0, 0, 2, 2, 2},  {7, 15, 0, 0, 0, 0, 0, 0, 2, 2},  {8, 15, 1, 0, 20, 0, 0, 2, 0, 0},
        {9, 25, 1, 1, 80, 0, 0, 2, 2, 2}, {10, 30, 0, 0, 0, 0, 0, 3, 0, 3},
    };
    return table;
}

LumoPassData::LumoPassData() : lumoPassDataStructs(Table()) {}

namespace LumoPassRules {

// With 12 cups, tiers 0 to 2 pass (total 10) and tier 3 needs 15, giving unlockedTier 2 and
// progressTier 3. Exactly 15 cups already reach tier 3, as the comparison is strict.
Standing StandingFor(const std::vector<LumoPassDataStruct>& table, std::int64_t cups, int previousProgress) {
    Standing standing{.progressTier = previousProgress};
    std::int64_t sum = 0;
    for (std::size_t key = 0; key < table.size(); ++key) {
        if (cups < table[key].trophyCount + sum) {
            standing.progressTier = static_cast<int>(key);
            return standing;
        }
        standing.unlockedTier = static_cast<int>(key);
        sum += table[key].trophyCount;
    }
    // An empty ladder runs no loop and mustn't count as completed.
    standing.allReached = !table.empty();
    return standing;
}

int CupsToReach(const std::vector<LumoPassDataStruct>& table, int tier) {
    int sum = 0;
    // A tier past the end gives the whole sum, and a negative one gives 0; TotalCups relies on the
    // latter for an empty table, where it passes -1.
    for (int key = 0; key <= tier && key < static_cast<int>(table.size()); ++key)
        sum += table[key].trophyCount;
    return sum;
}

int CupsBelow(const std::vector<LumoPassDataStruct>& table, int tier) {
    return tier <= 0 ? 0 : CupsToReach(table, tier - 1);
}

int TotalCups(const std::vector<LumoPassDataStruct>& table) {
    return CupsToReach(table, static_cast<int>(table.size()) - 1);
}

}  // namespace LumoPassRules

namespace LumoPassSeason {

void MarkEnded() {
    PlayerPrefWrapper::SetPlayerPrefsBool(kSeasonEndedKey, true);
    if (auto storage = StorageManager::Instance()) storage->ResetCollectedTrophy();
}

bool HasEnded() {
    return PlayerPrefWrapper::GetPlayerPrefsBool(kSeasonEndedKey, false);
}

void ClearEnded() {
    PlayerPrefWrapper::SetPlayerPrefsBool(kSeasonEndedKey, false);
}

}  // namespace LumoPassSeason

}  // namespace Quillon
