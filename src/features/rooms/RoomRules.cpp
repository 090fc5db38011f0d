/*
 * Pure functions over a save record, item shapes and screen sizes, with no state of their own.
 * SavedOption decides which entries count, and both the progress count and the cleaned record rest
 * on it, so they cannot disagree.
 */
#include "features/rooms/RoomRules.h"

#include <algorithm>

namespace Quillon::RoomRules {

int SavedOption(const RoomFileData& record, const ItemShape& item) {
    auto found = record.decorObject.find(item.id);
    if (found == record.decorObject.end()) return -1;
    int option = found->second;
    // With 3 options, 0 to 2 count; 3 or a negative number gives -1.
    return option >= 0 && option < item.options ? option : -1;
}

int CountDone(const RoomFileData& record, const std::vector<ItemShape>& items) {
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [&](const ItemShape& item) { return SavedOption(record, item) >= 0; }));
}

RoomFileData Cleaned(const RoomFileData& record, const std::vector<ItemShape>& items) {
    RoomFileData clean;
    clean.RoomId = record.RoomId;
    for (const auto& item : items)
        if (int option = SavedOption(record, item); option >= 0) clean.decorObject[item.id] = option;
    return clean;
}

std::vector<int> OfferedItems(const std::vector<bool>& done, int cap) {
    std::vector<int> offered;
    int count = 0;
    for (int m = 0; m < static_cast<int>(done.size()); ++m) {
        if (done[m]) continue;
        if (m <= 1) {
            offered.push_back(m);
            ++count;
            // Position 1 ends the list while it is open, so later items wait for it.
            if (m == 1) break;
            continue;
        }
        // The test runs before the push, so with both first positions done a cap of 2 offers three
        // items.
        if (count > cap) break;
        offered.push_back(m);
        ++count;
    }
    return offered;
}

int ClampRoomId(int roomId, int roomCount) {
    // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow.
    return std::clamp(roomId, 1, std::max(1, roomCount));
}

int NextRoomId(int roomId, int roomCount) {
    return ClampRoomId(roomId + 1, roomCount);
}

SnapshotRect SnapshotArea(int width, int height) {
    SnapshotRect rect;
    rect.width = width;
    rect.height = width - width / 4;
    rect.y = std::max(0, height / 2 - width / 2);
    // On a 2000 by 1000 screen y is 0 and the height of 1500 is cut to 1000.
    if (rect.y + rect.height > height) rect.height = std::max(0, height - rect.y);
    return rect;
}

}  // namespace Quillon::RoomRules
