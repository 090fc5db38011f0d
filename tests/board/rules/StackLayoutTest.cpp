/*
 * Fixes where the tile stacks stand beside the board, what their tiles are called and in which
 * order they can be taken. A stack list starts with its arrangement flag, -1 for horizontal or -2
 * for vertical, followed by one tile count per stack. Place reports through its return value
 * whether a stack has a position at all.
 */
#include "board/rules/StackLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quillon {
namespace {

using ::testing::ElementsAre;
using Orientation = CoreData::GachaTileOrientation;

TEST(StackLayoutTest, StackTileIdsRunStackByStackPositionByPosition) {
    EXPECT_THAT(StackLayout::CreateGachaIdList({-1, 2, 1}), ElementsAre("-1_0_0", "-1_0_1", "-1_1_0"));
    EXPECT_THAT(StackLayout::CreateGachaIdList({-2}), ElementsAre());
    EXPECT_THAT(StackLayout::CreateGachaIdList({}), ElementsAre());
}

TEST(StackLayoutTest, VerticalStacksUseTheOddOrEvenTableByTheirNumber) {
    const auto xs = [](std::vector<std::int32_t> list) {
        std::vector<float> result;
        // The flag is not a stack, so the loop runs to one less than the list size.
        for (int s = 0; s + 1 < static_cast<int>(list.size()); ++s) {
            StackPlacement placement;
            EXPECT_TRUE(StackLayout::Place(list, s, placement));
            EXPECT_EQ(placement.orientation, Orientation::Vertical_Highest_At_Bottom);
            result.push_back(placement.x);
        }
        return result;
    };
    // Stacks are 170 apart. An odd number puts the first in the centre, while an even number
    // straddles it at half the spacing, 85.
    EXPECT_THAT(xs({-2, 3, 3, 3}), ElementsAre(0, -170, 170));
    EXPECT_THAT(xs({-2, 3, 3}), ElementsAre(85, -85));
}

TEST(StackLayoutTest, HorizontalStacksStandEitherSideOfTheCentreWithTheTakeableTileInside) {
    StackPlacement left;
    ASSERT_TRUE(StackLayout::Place({-1, 5, 4}, 0, left));
    EXPECT_EQ(left.width, 240);
    // The inner edge keeps 40 from the centre, so x is -(40 + 240 / 2) = -160. The right stack
    // mirrors this with a half width of 110.
    EXPECT_EQ(left.x, -160);
    EXPECT_EQ(left.orientation, Orientation::Horizontal_Highest_On_Right);
    StackPlacement right;
    ASSERT_TRUE(StackLayout::Place({-1, 5, 4}, 1, right));
    EXPECT_EQ(right.x, 40 + 110);
    EXPECT_EQ(right.orientation, Orientation::Horizontal_Highest_On_Left);
    StackPlacement none;
    // Horizontal stacks have four places, so stack index 4 gets none. Vertical ones still have a
    // place at index 6, at 3 * 170 = 510.
    EXPECT_FALSE(StackLayout::Place({-1, 1, 1, 1, 1, 1}, 4, none));
    EXPECT_TRUE(StackLayout::Place({-2, 1, 1, 1, 1, 1, 1, 1}, 6, none));
    EXPECT_EQ(none.x, 510);
    EXPECT_FALSE(StackLayout::Place({-2, 1, 1}, 2, none));
}

TEST(StackLayoutTest, TakeOrderFollowsWhichChildIsDrawnOnTop) {
    // Tiles are taken from the one drawn on top: the last child when the highest is at the bottom
    // or right, the first child otherwise.
    EXPECT_THAT(StackLayout::TakeOrder(Orientation::Vertical_Highest_At_Bottom, 3), ElementsAre(2, 1, 0));
    EXPECT_THAT(StackLayout::TakeOrder(Orientation::Horizontal_Highest_On_Right, 3), ElementsAre(2, 1, 0));
    EXPECT_THAT(StackLayout::TakeOrder(Orientation::Horizontal_Highest_On_Left, 3), ElementsAre(0, 1, 2));
    EXPECT_THAT(StackLayout::TakeOrder(Orientation::Vertical_Highest_On_Top, 2), ElementsAre(0, 1));
}

}  // namespace
}  // namespace Quillon
