/*
 * Turns a picture id into the content address of its plain or golden picture. The addresses come
 * from one name list whose order is that of TileType, so a picture id, an enum value and a table
 * index are the same number.
 */
#include "board/tiles/SpriteHolder.h"

#include <array>

#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {
// The position in this list is the picture id, so the order must follow TileType exactly. A
// missing name would compile and leave an empty one at the end.
constexpr std::array<std::string_view, SpriteHolder::TILE_TYPE_COUNT> kNames{
    "Apple",      "Banana",     "Blueberry",    "Diamond",  "Leaf",    "MapleLeaf", "Shell",      "Blossom",
    "Tulip",      "Drop",       "Beetle",       "Kiwi",     "Peach",   "Pumpkin",   "Feather",    "Clover",
    "Raspberry",  "Sunflower",  "Mushroom",     "Acorn",    "Lotus",   "Woodlog",   "Rainbow",    "Bluejay",
    "Watermelon", "Butterfly",  "Cactus",       "Lemon",    "Orange",  "Fire",      "Cherry",     "SnowFlake",
    "Rose",       "Crocus",     "Strawberry",   "Lotus_36", "Bamboo",  "KoiFish",   "LumoStones", "Mangosteen",
    "Bees",       "StarFruit",  "HotAirBallon", "Kite",     "Cloud",   "Thunder",   "DryLeaf",    "Boat",
    "Swan",       "Kingfisher", "CampingTent",  "Map",      "Compass", "BackPack",  "StarFish",   "TubeSponge",
    "SeaHorse",   "Pearl",
};
}  // namespace

std::string_view SpriteHolder::Name(TileType tileType) {
    // A negative value becomes a huge unsigned index and fails the range test too, giving an empty
    // name.
    const auto index = static_cast<std::size_t>(tileType);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::span<const std::string_view> SpriteHolder::Names() {
    return kNames;
}

SpriteHolder::FruitSpriteData::FruitSpriteData(TileType type, std::string sprite, std::string goldSprite)
    : id(Name(type)), tileType(type), fruitSprite(std::move(sprite)), goldSpriteVariant(std::move(goldSprite)) {}

std::vector<SpriteHolder::FruitSpriteData> SpriteHolder::DefaultTable() {
    std::vector<FruitSpriteData> table;
    table.reserve(kNames.size());
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const std::string name(kNames[i]);
        // Row 0 becomes "art/tiles/Apple" and "art/tiles_gold/Apple".
        table.emplace_back(static_cast<TileType>(i), "art/tiles/" + name, "art/tiles_gold/" + name);
    }
    return table;
}

SpriteHolder::SpriteHolder() {
    // The holder built last is the one that tiles ask for their pictures.
    instance = this;
}

std::string SpriteHolder::GetSprite(int index) const {
    // Tested against the table's real size, not TILE_TYPE_COUNT, because fruitSpriteData is public
    // and can be replaced by a shorter one.
    if (index < 0 || index >= static_cast<int>(fruitSpriteData.size())) {
        QuillonUtils::Log("Sprite index not available, index:" + std::to_string(index));
        return {};
    }
    return fruitSpriteData[index].fruitSprite;
}

std::string SpriteHolder::GetGoldenSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(fruitSpriteData.size())) {
        QuillonUtils::Log("Sprite index not available, index:" + std::to_string(index));
        return {};
    }
    return fruitSpriteData[index].goldSpriteVariant;
}

}  // namespace Quillon
