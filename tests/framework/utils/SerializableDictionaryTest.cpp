/*
 * Checks that a string-keyed dictionary keeps its pairs in the order they were added, not sorted
 * by key.
 */
#include "framework/utils/SerializableDictionary.h"

#include <gtest/gtest.h>

namespace Quillon::P2 {
namespace {

TEST(SerializableDictionaryTest, PairsKeepTheirStoredOrder) {
    StringIntDictionary levels{{"12_0", {{1, 2}}}, {"3_0", {{4}}}};
    // A new key goes to the end, while changing "3_0" below leaves it in its place.
    levels["7_1"].data.push_back(9);
    levels["3_0"].data.push_back(5);
    std::vector<std::string> keys;
    for (const auto& [key, value] : levels)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"12_0", "3_0", "7_1"}));
    EXPECT_EQ(levels.Find("3_0")->data, (std::vector<int>{4, 5}));
    EXPECT_TRUE(levels.Remove("12_0"));
    EXPECT_FALSE(levels.ContainsKey("12_0"));
    EXPECT_EQ(levels.size(), 2u);
}

}  // namespace
}  // namespace Quillon::P2
