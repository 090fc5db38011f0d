/*
 * Tests three helpers that work on live engine objects: the lookup of a singleton, calls delayed
 * by game time, and setters for a single edge of a rectangle. The world is reset before and after
 * each test, so no instance or waiting call is carried into the next.
 */
#include "framework/utils/Singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "framework/utils/QuillonUtils.h"
#include "framework/utils/RectTransformExtensions.h"

namespace Quillon {
namespace {

// Has nothing of its own, so the tests see only what Singleton provides.
class LivesLike : public Singleton<LivesLike> {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(SingletonTest, TheFirstActiveInstanceIsFoundAndKept) {
    EXPECT_FALSE(LivesLike::Instance());
    auto first = engine::Object::Create("Lives")->Add<LivesLike>();
    auto duplicate = engine::Object::Create("Lives copy")->Add<LivesLike>();
    // A second instance may exist, but it does not replace the first.
    EXPECT_EQ(LivesLike::Instance().Get(), first.Get());

    // Destroying the duplicate does not end the singleton.
    engine::Object::Destroy(duplicate->GetObjectRef());
    EXPECT_EQ(LivesLike::Instance().Get(), first.Get());

    // With every instance gone it answers nothing, until another is created.
    engine::Object::Destroy(first->GetObjectRef());
    EXPECT_FALSE(LivesLike::Instance());
    auto next = engine::Object::Create("Lives again")->Add<LivesLike>();
    EXPECT_EQ(LivesLike::Instance().Get(), next.Get());
}

TEST_F(SingletonTest, DelayedCallsWaitForGameTime) {
    auto owner = engine::Object::Create("Owner");
    int calls = 0;
    QuillonUtils::DelayedCallback(owner, 0.5, [&] { ++calls; });
    engine::World::RunFrame(0.3);
    EXPECT_EQ(calls, 0);
    // 0.3 s is short of the 0.5 s delay and 0.6 s is past it. The frames after that show that the
    // call is not repeated.
    engine::World::RunFrame(0.3);
    EXPECT_EQ(calls, 1);
    engine::World::RunFrames(5);
    EXPECT_EQ(calls, 1);

    // The awaitable form waits the same way once it is started.
    engine::StartTask(owner, QuillonUtils::Delayed_Callback(0.5, [&] { ++calls; }));
    engine::World::RunFrame(0.3);
    EXPECT_EQ(calls, 1);
    engine::World::RunFrame(0.3);
    EXPECT_EQ(calls, 2);
}

TEST_F(SingletonTest, EdgeSettersKeepTheOppositeEdge) {
    auto object = engine::Object::Create("Panel");
    auto& rect = object->Rect();
    // With the anchors at opposite corners, each edge is an offset from the parent's edge.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.Stretch(10, 20, 30, 40);
    RectTransformExtensions::SetBottom(rect, 100);
    RectTransformExtensions::SetLeft(rect, 5);
    auto size = rect.SizeDelta();
    auto position = rect.AnchoredPosition();
    auto pivot = rect.Pivot();
    // The lower edge is the position less the pivot's share of the size, and the upper edge adds
    // the rest. Insets from the top and right count as negative, hence -40 and -30.
    EXPECT_FLOAT_EQ(position.y - size.y * pivot.y, 100);        // lower offset
    EXPECT_FLOAT_EQ(position.y + size.y * (1 - pivot.y), -40);  // upper offset kept
    EXPECT_FLOAT_EQ(position.x - size.x * pivot.x, 5);
    EXPECT_FLOAT_EQ(position.x + size.x * (1 - pivot.x), -30);
}

}  // namespace
}  // namespace Quillon
