#pragma once

// The tile pictures by picture id: entry i of the table is the plain and the golden picture of picture id i,
// in TileType order. Pictures are content addresses ("art/tiles/Apple").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Quillon {

class SpriteHolder : public engine::Component {
public:
    enum class TileType : std::int32_t {
        Apple,
        Banana,
        Blueberry,
        Diamond,
        Leaf,
        MapleLeaf,
        Shell,
        Blossom,
        Tulip,
        Drop,
        Beetle,
        Kiwi,
        Peach,
        Pumpkin,
        Feather,
        Clover,
        Raspberry,
        Sunflower,
        Mushroom,
        Acorn,
        Lotus,
        Woodlog,
        Rainbow,
        Bluejay,
        Watermelon,
        Butterfly,
        Cactus,
        Lemon,
        Orange,
        Fire,
        Cherry,
        SnowFlake,
        Rose,
        Crocus,
        Strawberry,
        Lotus_36,
        Bamboo,
        KoiFish,
        LumoStones,
        Mangosteen,
        Bees,
        StarFruit,
        HotAirBallon,
        Kite,
        Cloud,
        Thunder,
        DryLeaf,
        Boat,
        Swan,
        Kingfisher,
        CampingTent,
        Map,
        Compass,
        BackPack,
        StarFish,
        TubeSponge,
        SeaHorse,
        Pearl,
    };
    static constexpr int TILE_TYPE_COUNT = 58;
    static std::string_view Name(TileType tileType);
    // Every tile type's name, in TileType order.
    static std::span<const std::string_view> Names();

    struct FruitSpriteData {
        std::string id;  // the row name of tileType
        TileType tileType{};
        std::string fruitSprite;
        std::string goldSpriteVariant;

        FruitSpriteData() = default;
        FruitSpriteData(TileType tileType, std::string fruitSprite, std::string goldSpriteVariant);
    };

    static inline engine::Ref<SpriteHolder> instance;

    // Every picture of the game, in picture-id order, from content/art/tiles and tiles_gold.
    static std::vector<FruitSpriteData> DefaultTable();

    // The picture of an id; the empty address, with a log line, outside the table.
    std::string GetSprite(int index) const;
    std::string GetGoldenSprite(int index) const;

    std::vector<FruitSpriteData> fruitSpriteData = DefaultTable();
    std::vector<std::string> fruitSprites;  // not read

    SpriteHolder();
};

}  // namespace Quillon
