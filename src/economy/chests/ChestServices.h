#pragma once

// The chests' calls into neighbours that are connected at start-up: the ad placements (the reward
// multiplier's rewarded video and the medium rectangle under a chest), the network reachability, the
// reward pictures, the sound effects and the haptics. A hook left empty does the harmless thing: no
// video shows, no rectangle, online, the reward kit's own icon for each type, silence, no tap.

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
    // A sound effect by its clip number, once at the given volume.
    std::function<void(int clip, float volume)> playSfx;
    // A haptic pattern by its preset number.
    std::function<void(int preset)> playHaptic;
};
inline Hooks hooks;

bool ShowRewardedAd(AdPlayedPage page);
void ShowMrecAds(AdPlayedPage page);
void HideMrecAds();
bool IsOnline();
// The picture of a reward type; an empty address for a type without one.
std::string RewardSprite(RewardType type);
void PlayHaptic(int preset);
void PlaySfx(int clip, float volume = 1);

// The clips the chests play.
inline constexpr int kGiftOpenBoxClip = 16;
inline constexpr int kTrophyRewardClip = 17;

}  // namespace Quillon::ChestServices
