/*
 * Gives the scene tests their common ground. The world is global, so it is reset on both sides of
 * a test, and one log shared by several probes shows the order of hooks across objects. Hooks that
 * have a callback go through one helper, which lets a test act from inside the hook.
 */
#pragma once

// A fresh world for every test, and a component that writes each hook it receives into a shared log.

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::test {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

using HookLog = std::vector<std::string>;

class Probe : public Component {
public:
    // Keeps a reference to the log, which therefore has to live as long as hooks can still reach
    // the probe.
    Probe(HookLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    std::function<void()> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { log_.push_back(tag_ + ".LateUpdate"); }
    void FixedUpdate() override { log_.push_back(tag_ + ".FixedUpdate"); }
    void OnApplicationPause(bool paused) override { log_.push_back(tag_ + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool focused) override { log_.push_back(tag_ + (focused ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { log_.push_back(tag_ + ".Quit"); }

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const std::function<void()>& extra) {
        // Written before the callback runs, so whatever the callback logs or sets off stands after
        // this entry.
        log_.push_back(tag_ + "." + hook);
        if (extra) extra();
    }

    HookLog& log_;
    std::string tag_;
};

// Only the entries that end with `suffix`, for tests that look at one kind of hook.
inline HookLog Only(const HookLog& log, const std::string& suffix) {
    // A suffix need not be a whole hook name: "Update" also keeps LateUpdate and FixedUpdate
    // entries. The size check stops the subtraction from wrapping round for shorter entries.
    HookLog result;
    for (auto& entry : log)
        if (entry.size() >= suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0)
            result.push_back(entry);
    return result;
}

}  // namespace engine::test
