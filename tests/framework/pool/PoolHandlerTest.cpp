/*
 * Follows pooled objects through creation, reuse, growth, destruction and the forgetting of a
 * whole pool. The template handed to the handler counts how often it runs, which separates a
 * reused member from a newly made one. A member counts as free while it is inactive, so the tests
 * steer the pool by switching members on and off.
 */
#include "framework/pool/PoolHandler.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace {

class PoolHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // The frame that follows lets the new component start before a test uses it.
        handler = engine::Object::Create("PoolHandler")->Add<PoolHandler>();
        engine::World::RunFrames(1);
    }
    void TearDown() override { engine::World::Reset(); }

    // Captures the fixture to count creations, so a pool that keeps this template must not grow
    // after the test has ended.
    PoolHandler::Template Sparkle() {
        return [this](engine::Ref<engine::Object> parent) {
            ++made;
            return engine::Object::Create("Sparkle", parent);
        };
    }

    engine::Ref<PoolHandler> handler;
    int made = 0;
};

TEST_F(PoolHandlerTest, MembersAreReusedOnceTheirUsersDeactivateThem) {
    handler->CreatePool("sparkles", 2, Sparkle());
    EXPECT_EQ(made, 2);
    ASSERT_TRUE(handler->PoolExists("sparkles"));
    EXPECT_EQ(PoolHandler::pInstance.Get(), handler.Get());
    // An unknown pool yields an empty reference; it is neither created on demand nor reported by
    // an exception.
    EXPECT_FALSE(handler->SpawnElementFromPool("nothing", "key", false));

    auto first = handler->SpawnElementFromPool("sparkles", "a", true);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->ActiveSelf());  // the caller activates a re-used member
    EXPECT_EQ(first->Name(), "a");
    EXPECT_EQ(first->Parent(), handler->GetObjectRef());
    first->SetActive(true);
    // With duplicates checked, the same key answers the active member; without, another one.
    EXPECT_EQ(handler->SpawnElementFromPool("sparkles", "a", true), first);
    auto second = handler->SpawnElementFromPool("sparkles", "a", false);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    second->SetActive(true);

    // All in use: the pool grows by an active copy.
    auto third = handler->SpawnElementFromPool("sparkles", "c", false);
    // Both original members are active, so the third request runs the template once more and the
    // pool keeps the result: 2 + 1 = 3. Unlike a reused member, the new one arrives active.
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(third->ActiveSelf());
    EXPECT_EQ(handler->mPools["sparkles"].size(), 3u);

    // A freed member that comes first in the list is the next one handed out.
    first->SetActive(false);
    // Reuse goes by list position and not by name: the member last called "a" is handed out for
    // "d".
    EXPECT_EQ(handler->SpawnElementFromPool("sparkles", "d", false), first);
    EXPECT_EQ(handler->GetActiveInPool("sparkles", "c"), third);
    // The member for "d" was handed out but not activated, and a lookup among active members
    // therefore misses it.
    EXPECT_FALSE(handler->GetActiveInPool("sparkles", "d"));

    handler->DeSpawnPool("sparkles");
    for (auto& member : handler->mPools["sparkles"])
        EXPECT_FALSE(member->ActiveSelf());
}

TEST_F(PoolHandlerTest, DestroyedMembersLeaveTheirPoolAndAnEmptiedPoolGrowsAgain) {
    handler->CreatePool("sparkles", 2, Sparkle());
    // Leaves the handler's list holding nothing but dead references, so the next spawn has no
    // living member to reuse or copy.
    for (auto member : handler->mPools["sparkles"])
        engine::Object::Destroy(member);
    auto fresh = handler->SpawnElementFromPool("sparkles", "again", false);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->ActiveSelf());
    // Spawning dropped the two dead entries before adding the new one; had they stayed, the size
    // would be 3.
    EXPECT_EQ(handler->mPools["sparkles"].size(), 1u);
    handler->DeSpawnPool("sparkles");  // no dead member is touched
    EXPECT_FALSE(fresh->ActiveSelf());
}

TEST_F(PoolHandlerTest, ADuplicatePoolMakesNothingAndARecreatedOneIsFresh) {
    handler->CreatePool("sparkles", 2, Sparkle());
    handler->CreatePool("sparkles", 3, Sparkle());
    EXPECT_EQ(made, 2);
    // The second call asked for three members under a name already taken. It added no children and
    // did not resize the pool.
    EXPECT_EQ(handler->GetObject().ChildCount(), 2);

    // Copies the list first, because the handler forgets its members when the pool is destroyed
    // and they could not be compared afterwards.
    auto old = handler->mPools["sparkles"];
    handler->DestroyPool("sparkles");
    EXPECT_FALSE(handler->PoolExists("sparkles"));
    handler->CreatePool("sparkles", 1, Sparkle());
    EXPECT_EQ(handler->mPools["sparkles"].size(), 1u);
    EXPECT_NE(handler->mPools["sparkles"][0], old[0]);
    EXPECT_TRUE(old[0]);  // forgotten, not destroyed
}

TEST_F(PoolHandlerTest, ThePoolParentFallsBackToTheFirstHandlerInTheScenes) {
    auto custom = engine::Object::Create("Parked");
    handler->poolParent = custom;
    handler->CreatePool("a", 1, Sparkle());
    EXPECT_EQ(handler->mPools["a"][0]->Parent(), custom);
    engine::Object::Destroy(custom);
    // With the chosen parent destroyed, the handler must not return the dead reference; it
    // resolves to its own object instead.
    EXPECT_EQ(handler->pPoolParent(), handler->GetObjectRef());
}

}  // namespace
