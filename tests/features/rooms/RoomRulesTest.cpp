/*
 * Checks the room rules as plain functions, with no world, window or saved file: which items are
 * on offer, which saved entries count, how room ids are kept in range and which part of the screen
 * becomes the room's picture.
 */
#include <gtest/gtest.h>

#include "features/rooms/RoomRules.h"

namespace Quillon {
namespace {

using RoomRules::ItemShape;

// In these cases the items from position 2 on open only once item 1 is done. With item 0 alone
// done, the offer is just {1}; with item 1 alone done, it is {0, 2, 3}.
TEST(RoomRulesTest, APlacementRoomOffersItsFirstTwoThenFillsUpToTheCap) {
    struct Case {
        std::vector<bool> done;
        std::vector<int> offered;
    };
    const std::vector<Case> cases{
        {{false, false, false, false, false}, {0, 1}},
        {{false, true, false, false, false, false}, {0, 2, 3}},
        {{true, false, false, false}, {1}},
        {{true, true, false, false, false, false}, {2, 3, 4}},
        {{true, true, true, false, true, false}, {3, 5}},
        {{true, true, true, true}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // Names the failing case by its pattern: {false, true, false} would print as ".x.".
        std::string shown;
        for (bool d : c.done)
            shown += d ? 'x' : '.';
        EXPECT_EQ(RoomRules::OfferedItems(c.done, 2), c.offered) << shown;
    }
}

TEST(RoomRulesTest, OnlyEntriesOfKnownItemsAndOptionsCount) {
    std::vector<ItemShape> items{{"Room2-01", 3}, {"Room2-02", 3}, {"Room2-03", 3}};
    RoomFileData record;
    record.RoomId = 2;
    // One valid entry, then an option one past the end, a negative option, an unknown item and an
    // id that differs only in case. Only the first survives.
    record.decorObject = {{"Room2-01", 2}, {"Room2-02", 3}, {"Room2-03", -1}, {"Room9-09", 0}, {"room2-01", 1}};
    EXPECT_EQ(RoomRules::SavedOption(record, items[0]), 2);
    EXPECT_EQ(RoomRules::SavedOption(record, items[1]), -1);  // option 3 of three
    EXPECT_EQ(RoomRules::SavedOption(record, items[2]), -1);
    EXPECT_EQ(RoomRules::CountDone(record, items), 1);
    auto clean = RoomRules::Cleaned(record, items);
    EXPECT_EQ(clean.RoomId, 2);
    EXPECT_EQ(clean.decorObject, (std::map<std::string, std::int32_t>{{"Room2-01", 2}}));
    EXPECT_EQ(RoomRules::CountDone(RoomFileData{}, items), 0);
}

// Ids run from 1 to the room count. An empty list still gives 1, and the room after the last is
// the last itself.
TEST(RoomRulesTest, RoomIdsStayInsideTheList) {
    EXPECT_EQ(RoomRules::ClampRoomId(0, 6), 1);
    EXPECT_EQ(RoomRules::ClampRoomId(-4, 6), 1);
    EXPECT_EQ(RoomRules::ClampRoomId(4, 6), 4);
    EXPECT_EQ(RoomRules::ClampRoomId(99, 6), 6);
    EXPECT_EQ(RoomRules::ClampRoomId(3, 0), 1);
    EXPECT_EQ(RoomRules::NextRoomId(5, 6), 6);
    EXPECT_EQ(RoomRules::NextRoomId(6, 6), 6);
}

// The band starts half a width above the middle row: 2400 / 2 - 1080 / 2 = 660, and is 1080 * 3 /
// 4 = 810 high.
TEST(RoomRulesTest, TheSnapshotIsTheMiddleBandThreeQuartersOfTheWidthHigh) {
    auto phone = RoomRules::SnapshotArea(1080, 2400);
    EXPECT_EQ(phone.x, 0);
    EXPECT_EQ(phone.y, 660);
    EXPECT_EQ(phone.width, 1080);
    EXPECT_EQ(phone.height, 810);
    // Odd sizes pin the rounding: 585 / 2 gives 292 and 585 / 4 gives 146, so the band starts at
    // 341 and is 439 high.
    auto shot = RoomRules::SnapshotArea(585, 1266);
    EXPECT_EQ(shot.y, 633 - 292);
    EXPECT_EQ(shot.height, 585 - 146);
    // A screen wider than it is tall keeps the band inside the picture.
    auto wide = RoomRules::SnapshotArea(1000, 600);
    // Unclamped, the start would be 300 - 500 = -200 and the height 750.
    EXPECT_EQ(wide.y, 0);
    EXPECT_EQ(wide.height, 600);
}

}  // namespace
}  // namespace Quillon
