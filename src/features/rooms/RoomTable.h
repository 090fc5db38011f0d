#pragma once

// The room table as authored in content/tables/rooms.json: every room with its card pictures and, in
// place of an editor-built template, the layout its template is built from (the backdrop, and for each
// item its marker, its options and its pieces with their rectangles on the room's canvas). Read and
// checked as it loads; a fault names the file, the key and the rule.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/tables/TableFile.h"

namespace Quillon {

// A rectangle on the room's canvas: x, y, width, height, from the top left.
using RoomRect = std::vector<float>;
// Red, green, blue, alpha from 0 to 1.
using RoomColor = std::vector<float>;

struct RoomPieceLayout {
    std::string name;
    std::string sprite;
    RoomRect rect;
    std::vector<RoomPieceLayout> children;  // drawn over the piece; only one level deep
    ENGINE_JSON_FIELDS(name, sprite, rect, children)
};

struct RoomPieceMap {
    std::vector<RoomPieceLayout> keys;
    // One colour list per piece, one colour (four floats 0..1) per option.
    std::vector<std::vector<RoomColor>> values;
    ENGINE_JSON_FIELDS(keys, values)
};

struct RoomMarkerLayout {
    std::string sprite;
    std::vector<float> position;  // the marker's centre on the canvas: x, y
    ENGINE_JSON_FIELDS(sprite, position)
};

struct RoomOptionLayout {
    std::string name;
    RoomColor color{1, 1, 1, 1};
    std::optional<std::string> sprite;  // placement rooms only
    ENGINE_JSON_FIELDS(name, color, sprite)
};

struct RoomItemLayout {
    std::string id;
    std::string name;
    std::int32_t decorCost = 0;
    RoomMarkerLayout decorIndicator;
    std::vector<RoomOptionLayout> mainColors;
    RoomPieceMap decorObjectColorDictionary;
    ENGINE_JSON_FIELDS(id, name, decorCost, decorIndicator, mainColors, decorObjectColorDictionary)
};

struct RoomItemList {
    std::vector<RoomItemLayout> decorObjectList;
    ENGINE_JSON_FIELDS(decorObjectList)
};

struct RoomLayout {
    std::vector<float> size{1170, 1560};
    std::string backdrop;
    RoomItemList decorRoomData;
    ENGINE_JSON_FIELDS(size, backdrop, decorRoomData)
};

struct RoomRecordLayout {
    std::int32_t RoomId = 0;
    std::string RoomName;
    RoomLayout DecorRoomPrefab;
    std::string RoomHeader;
    std::string RoomDefaultRender;
    bool isNewRoom = false;
    std::optional<std::string> messyRoomSprite;
    ENGINE_JSON_FIELDS(RoomId, RoomName, DecorRoomPrefab, RoomHeader, RoomDefaultRender, isNewRoom, messyRoomSprite)
};

struct RoomTable {
    std::vector<RoomRecordLayout> roomList;
    ENGINE_JSON_FIELDS(roomList)

    // "rooms.json": ids 1, 2, 3 ... in order; every item with a unique id, a price, three options and at
    // least one piece, a colour per option in every colour list; a placement room with its clean-up
    // picture and a picture per option.
    static RoomTable Read(const TableFile& file);
    // Reads `contentDir`/tables/rooms.json and checks that every picture it names is in the art folder,
    // or is one the content builders make (`isBuilt`, for a path below art/).
    static RoomTable Load(const std::filesystem::path& contentDir,
                          const std::function<bool(const std::string&)>& isBuilt = {});
    // Every picture the table names, with the key that names it.
    std::vector<std::pair<std::string, std::string>> Pictures() const;
};

// The number of options every item has, which is the number the picker's panels show.
inline constexpr int kRoomOptionCount = 3;

}  // namespace Quillon
