#include "engine/sdk/SdkEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine::sdk {
namespace {

struct Listener final : Trackable {};

// A handler with an owner is never called once the owner is freed, also when an earlier handler of the
// same raise frees it; handlers without one, and those of live owners, run in the order they came.
TEST(SdkEventTest, AHandlerIsNotCalledOnceItsOwnerIsFreed) {
    SdkEvent<int> event;
    std::vector<int> calls;
    auto first = std::make_unique<Listener>(), second = std::make_unique<Listener>();
    event.Add([&](int value) { calls.push_back(value); });
    event.Add([&](int value) { calls.push_back(10 + value); }, first.get());
    event.Add([&](int) { second.reset(); });
    event.Add([&](int value) { calls.push_back(20 + value); }, second.get());
    EXPECT_EQ(event.Count(), 4u);

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 11}));
    EXPECT_EQ(event.Count(), 3u);
    first.reset();
    EXPECT_EQ(event.Count(), 2u);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 2}));
}

}  // namespace
}  // namespace engine::sdk
