#pragma once

// The season pass's ladder: eleven tiers, 0 to 10, climbed with the cups won in levels from level 20 on.
// The table is fixed in code. Beside it live the plain rules every pass window shares (which tier a
// number of cups reaches, how far the next one is) and the few saved flags of the season cycle.
//
// A season's end must survive a quit at any moment, so it is written down as soon as it is seen
// (SeasonEnded) and cleared only once its Claim All has paid; the widget and the pass screen pick it up
// again on the next start.

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"

namespace Quillon {

struct LumoPassDataStruct {
    std::int32_t tier = 0;
    std::int32_t trophyCount = 0;  // cups from the previous tier to this one
    std::int32_t isLocked = 0;     // 1: drawn in the golden style
    std::int32_t isRepresentedAsChest = 0;
    std::int32_t coin = 0;
    std::int32_t lifeInfinite = 0;
    std::int32_t buildCurrency = 0;
    std::int32_t return3Powerup = 0;
    std::int32_t undoPowerup = 0;
    std::int32_t shufflePowerup = 0;
};

class LumoPassData : public engine::Component {
public:
    LumoPassData();
    const std::vector<LumoPassDataStruct>& GetLumoDataList() const { return lumoPassDataStructs; }

    // The shipped ladder, index = tier.
    static const std::vector<LumoPassDataStruct>& Table();

    std::vector<LumoPassDataStruct> lumoPassDataStructs;
};

namespace LumoPassRules {

// Where a number of cups stands on a ladder.
struct Standing {
    int unlockedTier = 0;  // the highest tier reached
    int progressTier = 0;  // the first tier still ahead; kept from `previousProgress` once all are reached
    bool allReached = false;
};
Standing StandingFor(const std::vector<LumoPassDataStruct>& table, std::int64_t cups, int previousProgress = 0);
// The cups needed to reach `tier` (the running sum of trophyCount up to and including it).
int CupsToReach(const std::vector<LumoPassDataStruct>& table, int tier);
// The sum of trophyCount of the tiers below `tier`.
int CupsBelow(const std::vector<LumoPassDataStruct>& table, int tier);
int TotalCups(const std::vector<LumoPassDataStruct>& table);

}  // namespace LumoPassRules

namespace LumoPassSeason {

// Written when a season's end is seen; its pending cups are dropped at the same moment.
void MarkEnded();
bool HasEnded();
// Cleared once the ended season's Claim All has paid.
void ClearEnded();

}  // namespace LumoPassSeason

}  // namespace Quillon
