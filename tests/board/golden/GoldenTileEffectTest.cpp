/*
 * Drives the golden-tile trail effect frame by frame in a small world that holds one window, a
 * counter to fly to and a pool. SetUp empties the world, the event table and the templates before
 * it registers the board templates, because what one test leaves there would reach the next. Tests
 * launch trails, run frames and then look at which movers are still active under the effect. The
 * reward table test at the end uses plain data and no world.
 */
#include "board/golden/GoldenTileEffect.h"

#include <gtest/gtest.h>

#include "board/golden/GoldenTileMover.h"
#include "board/tiles/BoardTemplates.h"
#include "economy/tables/FeatureTables.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/pool/PoolHandler.h"

namespace Quillon {
namespace {

using engine::Object;
using engine::Ref;

class GoldenTileEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        engine::Templates::Clear();
        RegisterBoardTemplates();
        Object::Create("Pool")->Add<PoolHandler>();
        auto window = Object::Create("GamePlay");
        counter = Object::Create("counter", window);
        counter->Rect().SetAnchoredPosition({400, 900});
        effect = window->Add<GoldenTileEffect>();
        effect->mainCanvas = window;
        effect->finalDestination = counter;
    }
    void TearDown() override {
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        engine::Templates::Clear();
    }
    std::vector<Ref<Object>> Flying() const {
        std::vector<Ref<Object>> flying;
        // Without the true argument the search passes over trails that were put back in the pool,
        // so the result holds just those in flight.
        for (const auto& mover : effect->GetObject().GetAllInChildren<GoldenTileMover>())
            flying.push_back(mover->GetObjectRef());
        return flying;
    }
    // Sixty frames make one second. Adding 0.5 before the cast rounds to the nearest frame, so 0.6
    // runs 36 frames.
    static void Seconds(double seconds) { engine::World::RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    Ref<Object> counter;
    Ref<GoldenTileEffect> effect;
};

TEST_F(GoldenTileEffectTest, TrailsFlyToTheCounterAndGoBackToThePool) {
    effect->CreateGoldenTileEffectInstance({100, 100});
    Seconds(0.5);
    effect->CreateGoldenTileEffectInstance({200, 100});
    ASSERT_EQ(Flying().size(), 2u) << "the pool grows while a trail is in flight";
    // Now the first trail has been flying for 1.1 s and the second for 0.6 s, so one has landed
    // and one has not.
    Seconds(0.6);
    ASSERT_EQ(Flying().size(), 1u) << "the first has arrived";
    Seconds(0.6);
    EXPECT_TRUE(Flying().empty());
    effect->CreateGoldenTileEffectInstance({300, 100});
    // Passing true counts pooled trails as well. A total of 2 after three launches shows that the
    // third took a trail already made.
    EXPECT_EQ(effect->GetObject().GetAllInChildren<GoldenTileMover>(true).size(), 2u) << "a free trail is re-used";
}

TEST_F(GoldenTileEffectTest, ACompletedLevelPutsEveryTrailAway) {
    effect->CreateGoldenTileEffectInstance({100, 100});
    effect->CreateGoldenTileEffectInstance({200, 100});
    Seconds(0.2);
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ON_LEVEL_COMPLETED);
    EXPECT_TRUE(Flying().empty());
}

TEST_F(GoldenTileEffectTest, AMoverWithoutADestinationStaysPut) {
    auto trail = engine::Templates::Instantiate(std::string(kGoldenTileTrailAddress));
    auto mover = trail->Get<GoldenTileMover>();
    // Switched off beforehand so the later check can tell whether MoveToDestination turned it on.
    mover->ringsParticle->SetActive(false);
    const auto at = trail->Rect().WorldPosition();
    mover->MoveToDestination();
    Seconds(1.2);
    EXPECT_FALSE(mover->ringsParticle->ActiveSelf());
    EXPECT_EQ(trail->Rect().WorldPosition(), at);
    EXPECT_TRUE(trail->ActiveSelf());
}

TEST(GoldenTileRewardDataTest, StagesAreFoundByTheirNumberFirstOneWins) {
    GoldenTileRewardData data;
    // Stage 2 appears twice. The lookup gives 15 from the earlier entry, not 99, while the stage
    // count still includes the duplicate.
    data.rewardData = {{1, 10, RewardType::Coin, 50}, {2, 15, RewardType::Coin, 60}, {2, 99, RewardType::Coin, 1}};
    EXPECT_EQ(data.GetGoldenTileStage(2)->goldenTileRequired, 15);
    EXPECT_EQ(data.GetGoldenTileStage(7), nullptr);
    EXPECT_EQ(data.GetStageCount(), 3);
}

}  // namespace
}  // namespace Quillon
