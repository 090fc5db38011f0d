#pragma once

// The rooms' rules over plain values, which the components call: which saved choices count, a room's
// progress, which items a placement room offers, how the current room id is kept inside the list, and
// where the completion snapshot is cut from the screen.

#include <map>
#include <string>
#include <vector>

#include "framework/save/RoomFileData.h"

namespace Quillon::RoomRules {

// An item as the rules see it: its id and how many options it has.
struct ItemShape {
    std::string id;
    int options = 0;
};

// The saved option of the item, or -1: an entry counts only for an item of the room and an option it has.
int SavedOption(const RoomFileData& record, const ItemShape& item);
// Items of the room with a saved option that counts.
int CountDone(const RoomFileData& record, const std::vector<ItemShape>& items);
// The record without entries of unknown items or options, so readers never see them.
RoomFileData Cleaned(const RoomFileData& record, const std::vector<ItemShape>& items);

// The items a placement room offers, by list position, given which are done and the offer cap: the
// first two positions while they are not done, then not-done items from position 2 on while the
// number offered is not above the cap.
std::vector<int> OfferedItems(const std::vector<bool>& done, int cap);

// A stored room id inside 1..roomCount (1 without rooms).
int ClampRoomId(int roomId, int roomCount);
// The room after `roomId`, never past the last.
int NextRoomId(int roomId, int roomCount);

// The snapshot's read-back rectangle on a screen of width by height pixels, y counted from the top:
// as wide as the screen, three quarters of that high, from row height/2 - width/2.
struct SnapshotRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
SnapshotRect SnapshotArea(int width, int height);

}  // namespace Quillon::RoomRules
