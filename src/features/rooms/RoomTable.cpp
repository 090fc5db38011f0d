/*
 * Loads the authored rooms in two passes, so that later code can index into them without checks of
 * its own. Read parses the JSON and checks its shape: counts, ids, sizes and colour ranges. Load
 * then asks Pictures for the paths the table names and looks for each on disk or among the built
 * ones. At makes the indexed keys that go with a failed check, counting from 0.
 */
#include "features/rooms/RoomTable.h"

#include <set>

namespace Quillon {

namespace {

// Keys nest by feeding one result into the next: At("roomList", 2) gives "roomList[2]", the room
// with id 3.
std::string At(const std::string& list, std::size_t index) {
    return list + "[" + std::to_string(index) + "]";
}

bool InUnitRange(const RoomColor& color) {
    if (color.size() != 4) return false;
    // The test is a negated range so that NaN, which fails both comparisons, is refused too; 0 and
    // 1 themselves pass.
    for (float channel : color)
        if (!(channel >= 0 && channel <= 1)) return false;
    return true;
}

}  // namespace

RoomTable RoomTable::Read(const TableFile& file) {
    auto table = file.Read<RoomTable>();
    file.Require(!table.roomList.empty(), "roomList", "holds at least one room");
    for (std::size_t r = 0; r < table.roomList.size(); ++r) {
        const auto& room = table.roomList[r];
        auto key = At("roomList", r);
        file.Require(room.RoomId == static_cast<int>(r) + 1, key + ".RoomId", "ids run 1, 2, 3 ... in order");
        file.Require(!room.RoomName.empty(), key + ".RoomName", "is not empty");
        file.Require(!room.RoomDefaultRender.empty(), key + ".RoomDefaultRender", "is not empty");
        file.Require(!room.isNewRoom || (room.messyRoomSprite && !room.messyRoomSprite->empty()),
                     key + ".messyRoomSprite", "a placement room has its clean-up picture");
        const auto& layout = room.DecorRoomPrefab;
        // The length is tested first, so size[0] and size[1] are read only when both exist.
        file.Require(layout.size.size() == 2 && layout.size[0] > 0 && layout.size[1] > 0, key + ".DecorRoomPrefab.size",
                     "two positive numbers");
        const auto& items = layout.decorRoomData.decorObjectList;
        file.Require(!items.empty(), key + ".DecorRoomPrefab.decorRoomData.decorObjectList", "holds items");
        // A new set for each room: an id may come back in another room, but not twice in one.
        std::set<std::string> ids;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& item = items[i];
            auto itemKey = At(key + ".DecorRoomPrefab.decorRoomData.decorObjectList", i);
            // `second` is false for an id already in the set; an empty id is refused before the
            // insert.
            file.Require(!item.id.empty() && ids.insert(item.id).second, itemKey + ".id", "is unique in the room");
            file.Require(item.decorIndicator.position.size() == 2, itemKey + ".decorIndicator.position", "x and y");
            file.Require(item.decorCost > 0, itemKey + ".decorCost", "is positive");
            file.Require(static_cast<int>(item.mainColors.size()) == kRoomOptionCount, itemKey + ".mainColors",
                         "holds " + std::to_string(kRoomOptionCount) + " options");
            for (std::size_t k = 0; k < item.mainColors.size(); ++k) {
                const auto& option = item.mainColors[k];
                file.Require(InUnitRange(option.color), At(itemKey + ".mainColors", k) + ".color",
                             "four numbers from 0 to 1");
                file.Require(!room.isNewRoom || (option.sprite && !option.sprite->empty()),
                             At(itemKey + ".mainColors", k) + ".sprite", "a placement room has a picture per option");
            }
            const auto& pieces = item.decorObjectColorDictionary;
            file.Require(!pieces.keys.empty(), itemKey + ".decorObjectColorDictionary.keys", "holds a piece");
            // BuildRoomTemplate walks keys and indexes values with the same number, so the two
            // lists must be equally long.
            file.Require(pieces.keys.size() == pieces.values.size(), itemKey + ".decorObjectColorDictionary.values",
                         "one colour list per piece");
            for (std::size_t p = 0; p < pieces.values.size(); ++p) {
                auto listKey = At(itemKey + ".decorObjectColorDictionary.values", p);
                // More colours than options are accepted, fewer are not: with three options a list
                // of four passes and one of two fails.
                file.Require(pieces.values[p].size() >= item.mainColors.size(), listKey, "a colour per option");
                for (const auto& color : pieces.values[p])
                    file.Require(InUnitRange(color), listKey, "four numbers from 0 to 1");
            }
            for (std::size_t p = 0; p < pieces.keys.size(); ++p) {
                const auto& piece = pieces.keys[p];
                auto pieceKey = At(itemKey + ".decorObjectColorDictionary.keys", p);
                file.Require(!piece.sprite.empty(), pieceKey + ".sprite", "is not empty");
                // x and y may be negative, which lets a piece start outside the canvas; width and
                // height must be above zero.
                auto hasSize = [](const RoomRect& rect) { return rect.size() == 4 && rect[2] > 0 && rect[3] > 0; };
                file.Require(hasSize(piece.rect), pieceKey + ".rect", "x, y, width and height");
                for (const auto& child : piece.children)
                    file.Require(hasSize(child.rect), pieceKey + ".children", "x, y, width and height");
            }
        }
    }
    return table;
}

RoomTable RoomTable::Load(const std::filesystem::path& contentDir,
                          const std::function<bool(const std::string&)>& isBuilt) {
    auto file = TableFile::Open(contentDir / "tables", "rooms.json");
    auto table = Read(file);
    auto artDir = contentDir / "art";
    // Empty names fail here as well, which covers pictures Read leaves unchecked, such as
    // RoomHeader, the backdrop and the children's sprites.
    for (const auto& [key, picture] : table.Pictures()) {
        // Joining a path that starts with a slash would drop artDir, and ".." could climb out of
        // it, so both are refused even if the file exists. The ".." test is on the text, so
        // "a..b.png" fails too.
        bool inside = picture.find("..") == std::string::npos && !picture.starts_with('/');
        // isBuilt may be an empty function, and then a file on disk is the one way to pass.
        bool found = std::filesystem::is_regular_file(artDir / picture) || (isBuilt && isBuilt(picture));
        file.Require(!picture.empty() && inside && found, key, "picture \"" + picture + "\" is not in the art folder");
    }
    return table;
}

// Optional pictures are listed only when set; the others go in even when empty, so that Load can
// refuse them. Option and piece pictures carry their list's key, without an index of their own.
std::vector<std::pair<std::string, std::string>> RoomTable::Pictures() const {
    std::vector<std::pair<std::string, std::string>> pictures;
    for (std::size_t r = 0; r < roomList.size(); ++r) {
        const auto& room = roomList[r];
        auto key = At("roomList", r);
        pictures.emplace_back(key + ".RoomHeader", room.RoomHeader);
        pictures.emplace_back(key + ".RoomDefaultRender", room.RoomDefaultRender);
        if (room.messyRoomSprite) pictures.emplace_back(key + ".messyRoomSprite", *room.messyRoomSprite);
        pictures.emplace_back(key + ".DecorRoomPrefab.backdrop", room.DecorRoomPrefab.backdrop);
        const auto& items = room.DecorRoomPrefab.decorRoomData.decorObjectList;
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto itemKey = At(key + ".DecorRoomPrefab.decorRoomData.decorObjectList", i);
            pictures.emplace_back(itemKey + ".decorIndicator", items[i].decorIndicator.sprite);
            for (const auto& option : items[i].mainColors)
                if (option.sprite) pictures.emplace_back(itemKey + ".mainColors", *option.sprite);
            for (const auto& piece : items[i].decorObjectColorDictionary.keys) {
                pictures.emplace_back(itemKey + ".decorObjectColorDictionary.keys", piece.sprite);
                for (const auto& child : piece.children)
                    pictures.emplace_back(itemKey + ".decorObjectColorDictionary.keys", child.sprite);
            }
        }
    }
    return pictures;
}

}  // namespace Quillon
