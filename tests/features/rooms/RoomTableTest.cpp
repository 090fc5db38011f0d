/*
 * Checks the rooms table from both sides: the shipped file must load with the expected rooms, and
 * a copy of its text with one value spoiled must be refused with a message that names the place
 * and the rule.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "features/rooms/RoomData.h"
#include "features/rooms/RoomTable.h"

namespace Quillon {
namespace {

// Reads the table as raw text so a case can alter it before parsing. A file that cannot be opened
// gives empty text, which Replace then reports.
std::string ShippedText() {
    std::ifstream in(std::string(LUMO_SOURCE_CONTENT_DIR) + "/tables/rooms.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first match only, so the cases hit the earliest room or item with that text. A
// failed ASSERT leaves just this function; the caller goes on with the text unchanged.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(RoomTableTest, TheShippedRoomsAreSixOfEightItemsInBothStyles) {
    auto table = RoomTable::Load(LUMO_CONTENT_DIR);
    ASSERT_EQ(table.roomList.size(), 6u);
    auto rooms = RoomData::FromTable(table);
    for (const auto& room : rooms.GetRoomList()) {
        // Odd ids are placement rooms and even ids colour rooms, which other tests rely on when
        // they pick a room.
        EXPECT_EQ(room.isNewRoom, room.RoomId % 2 == 1) << room.RoomId;
        EXPECT_EQ(room.DecorRoomPrefab, "rooms/Room" + std::to_string(room.RoomId));
        EXPECT_TRUE(room.RoomDefaultRender.starts_with("art/rooms/"));
    }
    for (const auto& record : table.roomList)
        EXPECT_EQ(record.DecorRoomPrefab.decorRoomData.decorObjectList.size(), 8u) << record.RoomId;
    EXPECT_EQ(rooms.GetRoomData(6)->RoomName, "Sunroom");
    // An id past the list gives a null pointer, so callers have to check the result.
    EXPECT_EQ(rooms.GetRoomData(7), nullptr);
    EXPECT_EQ(rooms.RoomCount(), 6);
}

// Each case breaks one rule. Turning the second room's id from 2 into 3, for instance, must be
// reported at roomList[1], as indexes count from 0 and ids from 1.
TEST(RoomTableTest, ABrokenTableNamesItsKeyAndRule) {
    struct Case {
        std::string from, to, message;
    };
    const std::vector<Case> cases{
        {"\"RoomId\": 2", "\"RoomId\": 3", "roomList[1].RoomId: ids run 1, 2, 3"},
        {"\"messyRoomSprite\": \"rooms/room1/messy.svg\"", "\"messyRoomSprite\": null",
         "roomList[0].messyRoomSprite: a placement room has its clean-up picture"},
        {"\"id\": \"Room1-02\"", "\"id\": \"Room1-01\"", "decorObjectList[1].id: is unique in the room"},
        {"\"decorCost\": 10", "\"decorCost\": 0", "decorObjectList[0].decorCost: is positive"},
        {"\"color\": [0.941, 0.784, 0.565, 1.0]", "\"color\": [1.4, 0.784, 0.565, 1.0]",
         "mainColors[0].color: four numbers from 0 to 1"},
    };
    for (const auto& c : cases) {
        auto text = ShippedText();
        Replace(text, c.from, c.to);
        try {
            RoomTable::Read(TableFile::FromText("tables/rooms.json", text));
            // Reached only if the spoiled table was accepted, which must fail the test.
            ADD_FAILURE() << c.message;
        } catch (const TableError& error) {
            // The message is looked for anywhere in the text, because the file name and the path
            // to the key come before it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            EXPECT_TRUE(std::string(error.what()).starts_with("tables/rooms.json: ")) << error.what();
        }
    }
}

}  // namespace
}  // namespace Quillon
