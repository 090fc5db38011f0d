#pragma once

// The chests' calls into neighbours that are connected at start-up: the ad placements (the reward
// multiplier's rewarded video and the medium rectangle under a chest), the network reachability and the
// reward pictures. Each hook left empty does the harmless thing: no video shows, no rectangle, online,
// and the reward kit's own icon for each reward type.

#include <functional>
#include <string>

#include "economy/resources/RewardType.h"
#include "services/ads/AdEventData.h"

namespace Quillon::ChestServices {

struct Hooks {
    // True when the video is showing.
    std::function<bool(AdPlayedPage page)> showRewardedAd;
    std::function<void(AdPlayedPage page)> showMrecAds;
    std::function<void()> hideMrecAds;
    // Reachable through a carrier data network or a local area network.
    std::function<bool()> isOnline;
    // The reward-sprite table: a picture address for each reward type.
    std::function<std::string(RewardType type)> rewardSprite;
};
inline Hooks hooks;

bool ShowRewardedAd(AdPlayedPage page);
void ShowMrecAds(AdPlayedPage page);
void HideMrecAds();
bool IsOnline();
// The picture of a reward type; an empty address for a type without one.
std::string RewardSprite(RewardType type);

}  // namespace Quillon::ChestServices
