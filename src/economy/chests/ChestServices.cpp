/*
 * Forwards each call to its hook when one is connected and otherwise gives a fixed answer, so
 * callers need no checks of their own. The hooks are read afresh on every call, so one connected
 * later takes effect at once.
 */
#include "economy/chests/ChestServices.h"

namespace Quillon::ChestServices {

bool ShowRewardedAd(AdPlayedPage page) {
    // False sends RewardMultiplierHandler to its "no video" note.
    return hooks.showRewardedAd ? hooks.showRewardedAd(page) : false;
}

void ShowMrecAds(AdPlayedPage page) {
    if (hooks.showMrecAds) hooks.showMrecAds(page);
}

void HideMrecAds() {
    if (hooks.hideMrecAds) hooks.hideMrecAds();
}

bool IsOnline() {
    return hooks.isOnline ? hooks.isOnline() : true;
}

void PlaySfx(int clip, float volume) {
    if (hooks.playSfx) hooks.playSfx(clip, volume);
}

void PlayHaptic(int preset) {
    if (hooks.playHaptic) hooks.playHaptic(preset);
}

std::string RewardSprite(RewardType type) {
    // A connected table answers for every type. If it returns an empty address, that is passed on
    // and the icons below are not tried.
    if (hooks.rewardSprite) return hooks.rewardSprite(type);
    auto icon = [](const char* name) { return std::string("art/icons/") + name + ".svg"; };
    switch (type) {
        case RewardType::Chest: return icon("chest");
        case RewardType::Coin: return icon("coins");
        case RewardType::Lifeinfinity:
        case RewardType::LifeUnlimitedForMin: return icon("life_unlimited");
        case RewardType::BuildCurrency: return icon("lotus");
        case RewardType::Return3Powerups: return icon("super_undo");
        case RewardType::UndoPowerups: return icon("undo");
        case RewardType::ShufflePowerups: return icon("mixer");
        case RewardType::GoldenTile: return icon("golden_tile");
        case RewardType::Theme: return icon("theme");
        case RewardType::Tile: return icon("tile");
    }
    return {};
}

}  // namespace Quillon::ChestServices
