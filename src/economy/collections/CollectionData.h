#pragma once

// The collections' records: the themes and tiles as the game uses them (rebuilt from the journey table
// each time the collection page opens), the art of the collection rows, the default theme and the shared
// table of reward pictures. Pictures and backdrop templates are content addresses.

#include "economy/resources/RewardType.h"
#include "framework/audio/QuillAudioClip.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

struct ThemeItem {
    std::int32_t unlockLevel = 0;
    std::string themeName;
    std::string themeId;
    std::string themeSprite;
    std::string themeForegroundSprite;
    std::string themePrefab;
    // The theme's in-level music.
    QuillAudioClip themeAudio = QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC;
};

struct Theme {
    std::vector<ThemeItem> themeItems;

    // themeSprite of the first item with that id.
    std::optional<std::string> GetThemeBg(const std::string& id) const;
};

struct TileItem {
    std::int32_t unlockLevel = 0;
    std::string tileId;
    std::string tileSprite;
};

struct Tile {
    std::vector<TileItem> tileItems;
};

// One collection row's heading and art, and the music every theme of the row plays.
struct CollectionSpriteData {
    std::string header;
    std::string headerBg;
    std::string themeBg;
    std::string tileHeaderBg;
    QuillAudioClip themeAudio = QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC;
};

struct CollectionBgData {
    std::vector<CollectionSpriteData> collectionSpriteHolders;
};

struct DefaultData {
    ThemeItem defaultTheme;
};

struct RewardResource {
    RewardType rewardType = RewardType::Coin;
    std::string rewardSprite;
};

struct RewardResourcesData {
    std::vector<RewardResource> rewardresourceList;

    // The picture of the first entry of that type; empty for a type without one.
    std::string GetSprite(RewardType rewardType) const;
};

}  // namespace Quillon
