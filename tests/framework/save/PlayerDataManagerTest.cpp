/*
 * Runs the player data component through scene frames with a stubbed session number, analytics
 * gate and bonus report. These hooks are static, so SetUp installs them before a manager exists,
 * and TearDown clears them because two of them use the fixture's members.
 */
#include "framework/save/PlayerDataManager.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "framework/FrameworkFixture.h"
#include "framework/save/DataSerializer.h"

namespace Quillon {
namespace {

class PlayerDataManagerTest : public testing::FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::World::Reset();
        // Static, so a load made by an earlier test would otherwise still count here.
        PlayerDataManager::m_isPlayerDataLoaded = false;
        PlayerDataManager::sessionNumber = [] { return 1; };
        PlayerDataManager::waitUntilAnalyticsInitialized = [this] { return analyticsReady; };
        PlayerDataManager::reportWelcomeBonus = [this](const WelcomeBonus& bonus) {
            ++welcomeReports;
            // Only the sum is checked; how it divides between coins and lives is left open.
            EXPECT_EQ(bonus.coins + bonus.lives, 105);
        };
    }
    void TearDown() override {
        engine::World::Reset();
        PlayerDataManager::sessionNumber = nullptr;
        PlayerDataManager::waitUntilAnalyticsInitialized = nullptr;
        PlayerDataManager::reportWelcomeBonus = nullptr;
        FrameworkFixture::TearDown();
    }

    bool analyticsReady = false;
    int welcomeReports = 0;
};

TEST_F(PlayerDataManagerTest, LoadsOnItsFirstFrameAndReportsTheWelcomeBonusOnceAnalyticsIsReady) {
    auto manager = engine::Object::Create("PlayerData")->Add<PlayerDataManager>();
    EXPECT_FALSE(PlayerDataManager::OnDataInitialized());
    engine::World::RunFrame(0.1);
    EXPECT_TRUE(PlayerDataManager::m_isPlayerDataLoaded);
    EXPECT_TRUE(PlayerDataManager::OnDataInitialized());
    EXPECT_TRUE(DataSerializer::CheckForFile("playerData.dat"));
    EXPECT_EQ(welcomeReports, 0);
    analyticsReady = true;
    // More than one frame, so that a report repeated on each frame would push the count past 1.
    engine::World::RunFrames(3);
    EXPECT_EQ(welcomeReports, 1);
}

TEST_F(PlayerDataManagerTest, ASecondCopyDestroysItself) {
    auto first = engine::Object::Create("PlayerData")->Add<PlayerDataManager>();
    auto second = engine::Object::Create("Duplicate")->Add<PlayerDataManager>();
    engine::World::RunFrame(0.1);
    EXPECT_TRUE(first);
    // The handle itself turns false once its component is destroyed, so no stale pointer is
    // followed.
    EXPECT_FALSE(second);
    EXPECT_EQ(PlayerDataManager::instance.Get(), first.Get());
}

}  // namespace
}  // namespace Quillon
