/*
 * Runs the chest reward step on a small stand-alone widget and checks how many pictures it flies,
 * when it reports completion and what it leaves in storage. A reward is set up from two sides: an
 * entry in the journey table and a pending level in the StorageManager. The step is then started
 * and frames are pumped until its flights are over. Sounds and haptics arrive through the shared
 * service hooks, and the tests use them as the count of flights.
 */
#include "economy/chests/CollectionRewardCollection.h"

#include <gtest/gtest.h>

#include "economy/chests/ChestServices.h"
#include "framework/FrameworkFixture.h"
#include "framework/save/StorageManager.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

class CollectionRewardCollectionTest : public FrameworkFixture, public WindowsWorld {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        StartWorld();
        storage = engine::Object::Create("Storage")->Add<StorageManager>();
        // The hooks are static, so whatever an earlier test left there is dropped before the
        // recorders go in. The lambdas below capture this fixture, which is why TearDown has to
        // empty the hooks again.
        ChestServices::hooks = {};
        ChestServices::hooks.playSfx = [this](int clip, float) { sounds.push_back(clip); };
        ChestServices::hooks.playHaptic = [this](int) { ++haptics; };

        auto widget = kit::Place(canvas, "CollectionFlyIn", {0, 0}, {200, 200});
        step = widget->Add<CollectionRewardCollection>();
        step->animatingRewardObject = widget;
        step->animatingBgImage = kit::Picture(widget, {.name = "Bg"});
        step->animatingRewardImage = kit::Picture(widget, {.name = "Picture"});
        step->collection = &table;
        // The fly-in itself belongs to the home window; here each flight lands at once and is recorded.
        Frames(1);
    }
    void TearDown() override {
        ChestServices::hooks = {};
        StopWorld();
        FrameworkFixture::TearDown();
    }
    // Sets both halves of a pending reward: the table entry, whose key is the level as text, and
    // the level number marked in storage. The table is replaced and not extended, so after
    // Pend(40, 1) it knows level 40 and no other.
    void Pend(int level, int tiles) {
        JourneyRewardCollection collection;
        collection.themeReward = {"bg_3", "art/themes/bg_3.svg", "", ""};
        for (int i = 0; i < tiles; ++i)
            collection.tileRewards.push_back({"t" + std::to_string(i), "art/tiles/t" + std::to_string(i) + ".svg"});
        table.journeyRewardHolder = {{std::to_string(level), collection}};
        storage->CollectionChestRewarded(level);
    }
    // Returns how often the completion callback ran within 200 frames, so a step that never
    // finishes (0) and one that finishes twice (2) both fail a check for 1.
    int Run() {
        int completions = 0;
        step->MoveRewardToTarget([&] { ++completions; });
        Frames(200);
        return completions;
    }

    engine::Ref<StorageManager> storage;
    engine::Ref<CollectionRewardCollection> step;
    CollectionReward table;
    std::vector<int> sounds;
    int haptics = 0;
};

TEST_F(CollectionRewardCollectionTest, TheThemeAndAtMostTwoTilesFlyThenTheMarkIsCleared) {
    // Flights are the theme plus at most two tiles: no tiles give 1, one tile gives 1 + 1 = 2, and
    // three tiles still give 1 + 2 = 3.
    struct Case {
        int tiles;
        int flights;
    } cases[] = {{0, 1}, {1, 2}, {3, 3}};
    // A case with tiles has to stay last, because the checks after the loop read what the final
    // flight left on the widget.
    for (auto c : cases) {
        sounds.clear();
        haptics = 0;
        Pend(40, c.tiles);
        EXPECT_EQ(Run(), 1) << c.tiles;
        EXPECT_EQ(static_cast<int>(sounds.size()), c.flights) << c.tiles;
        EXPECT_EQ(haptics, c.flights);
        EXPECT_EQ(storage->CollectionChestRewardedLevel(), 0);
        // The fallback of -1 differs from the expected 0, so the check passes when a zero was
        // really stored and fails when the key is missing.
        EXPECT_EQ(PlayerPrefWrapper::GetSecurePlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::chest_reward_level, -1),
                  0);
    }
    // The last flight was a tile: small, on its backdrop.
    EXPECT_TRUE(step->animatingBgImage->GetObject().ActiveSelf());
    EXPECT_EQ(step->animatingRewardImage->Rect().SizeDelta().x, CollectionRewardCollection::kTileSize);
}

TEST_F(CollectionRewardCollectionTest, TheStepCompletesOnceWhenThereIsNothingToFly) {
    EXPECT_EQ(Run(), 1);  // nothing pending
    EXPECT_TRUE(sounds.empty());

    // A pending level the journey table does not know: cleared, so the chain never waits on it again.
    Pend(40, 1);
    // Moves the mark away from the table: the table still holds just "40", while storage now asks
    // for 77, so the lookup finds nothing to fly.
    storage->CollectionChestRewarded(77);
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(storage->CollectionChestRewardedLevel(), 0);

    // A hidden widget.
    Pend(40, 1);
    // The reward for level 40 is valid here, so the hidden object is the one reason for no flight.
    // The callback must still come, or whoever waits on this step would stay blocked.
    step->GetObject().SetActive(false);
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CollectionRewardCollectionTest, ARequestDuringAFlightCompletesAfterItWithoutFlyingAgain) {
    Pend(40, 1);
    std::vector<std::string> order;
    // Both callbacks write to a local vector by reference, so the frames below must run them
    // before the test returns.
    step->MoveRewardToTarget([&] { order.push_back("first"); });
    step->MoveRewardToTarget([&] { order.push_back("second"); });
    EXPECT_TRUE(order.empty());  // the second waits instead of finishing beside the first
    Frames(200);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(sounds.size(), 2u);  // the theme and its tile, once
    EXPECT_EQ(storage->CollectionChestRewardedLevel(), 0);
}

}  // namespace
}  // namespace Quillon::testing
