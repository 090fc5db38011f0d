/*
 * Checks which handlers a signal runs when its list changes during an Invoke or when a handler's
 * owner is destroyed.
 */
#include "engine/ui/Signal.h"

#include "UiFixture.h"

namespace engine::ui {
namespace {

using Signals = UiFixture;

TEST_F(Signals, HandlersOfDestroyedOwnersAndRemovedOnesDoNotRun) {
    Signal<int> signal;
    std::vector<std::string> heard;
    auto owner = Object::Create("owner", root);
    signal.Add([&](int v) { heard.push_back("owned " + std::to_string(v)); }, owner);
    int second = 0;
    signal.Add([&](int v) {
        heard.push_back("plain " + std::to_string(v));
        signal.Remove(second);  // removed while running: does not run this time
        signal.Add([&](int) { heard.push_back("late"); });
    });
    second = signal.Add([&](int) { heard.push_back("second"); });
    signal.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"owned 1", "plain 1"}));
    heard.clear();
    Object::Destroy(owner);
    signal.Invoke(2);
    // Only one "late": a handler added while the signal runs waits for the next Invoke. The first
    // call added this one, and the second call added another that has not run yet.
    EXPECT_EQ(heard, (std::vector<std::string>{"plain 2", "late"}));
    signal.RemoveAll();
    EXPECT_EQ(signal.Count(), 0);
}

}  // namespace
}  // namespace engine::ui
