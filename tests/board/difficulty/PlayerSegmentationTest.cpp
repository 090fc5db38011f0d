/*
 * Checks how the highest unlocked level, compared with a threshold, sorts a player into payer or
 * non-payer. Tests set the level and then trigger a level start or a remote fetch; either makes
 * the component decide again, and a fetch can replace the threshold first.
 */
#include "board/difficulty/PlayerSegmentation.h"

#include <gtest/gtest.h>

#include "board/difficulty/DifficultyFixture.h"

namespace Quillon {
namespace {

using Type = PlayerSegmentation::PlayerType;

class PlayerSegmentationTest : public testing::DifficultyFixture {
protected:
    PlayerSegmentation& Open() {
        segmentation = engine::Object::Create("Segmentation")->Add<PlayerSegmentation>();
        engine::World::RunFrames(1);
        return *segmentation;
    }
    engine::Ref<PlayerSegmentation> segmentation;
};

TEST_F(PlayerSegmentationTest, PlayersBelowTheThresholdArePayersUntilTheyReachIt) {
    auto& segment = Open();
    EXPECT_EQ(segment.playerType, Type::ANDROID_PAYER);
    EXPECT_EQ(segment.PlayerTypeForAnalytics, "null") << "before the first decision";
    // The default threshold is 8: level 7 is still below it, level 8 is not.
    GlobalVariables::HighestUnlockedLevel = 7;
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_STARTED);
    EXPECT_EQ(segment.playerType, Type::ANDROID_PAYER);
    EXPECT_EQ(segment.PlayerTypeForAnalytics, "payer");
    GlobalVariables::HighestUnlockedLevel = 8;
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_STARTED);
    EXPECT_EQ(segment.playerType, Type::ANDROID_NON_PAYER);
    EXPECT_EQ(segment.PlayerTypeForAnalytics, "non_payer");
}

TEST_F(PlayerSegmentationTest, TheRemoteRecordMovesTheThresholdAndBadTextKeepsIt) {
    auto& segment = Open();
    GlobalVariables::HighestUnlockedLevel = 1;
    // Level 1 is not below a threshold of 1, so the fetch alone makes this player a non-payer.
    remote["Release_PlayerSegmentation"] =
        R"({"DETERMINANT_LEVEL_ANDROID_PAYER": 1, "RV_PLAYON_LIMIT_ANDROID_PAYER": 9})";
    Fetch();
    EXPECT_EQ(segment.playerType, Type::ANDROID_NON_PAYER);
    EXPECT_EQ(segment.playerSegmentationData.RV_PLAYON_LIMIT_ANDROID_PAYER, 9);
    EXPECT_EQ(segment.playerSegmentationData.RV_UNLOCK_ANDROID_PAYER, 6) << "a missing member keeps its default";
    // The last text does not mention the threshold; its staying at 1 rather than returning to 8
    // shows that one bad member refuses the whole record.
    for (const char* bad :
         {"nonsense", R"({"DETERMINANT_LEVEL_ANDROID_PAYER": "8"})", R"({"RV_UNLOCK_IOS_PAYER": 1.5})"}) {
        remote["Release_PlayerSegmentation"] = bad;
        Fetch();
        EXPECT_EQ(segment.playerSegmentationData.DETERMINANT_LEVEL_ANDROID_PAYER, 1) << bad;
    }
    // With the default of 8, level 1 would be a payer again here.
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_STARTED);
    EXPECT_EQ(segment.playerType, Type::ANDROID_NON_PAYER);
}

}  // namespace
}  // namespace Quillon
