/*
 * Resets the state that outlives a single test (world, event table, game type, level and service
 * hooks) before each test, and clears the world, events and hooks again afterwards. A test fills
 * the remote table and then calls Fetch(); the listening components look up their keys through the
 * hook during that call.
 */
#pragma once

// A fresh world and preferences for the difficulty components, with the remote configuration answered from
// a table of the test's own.

#include <map>
#include <string>

#include "board/bridge/BoardServices.h"
#include "engine/scene/World.h"
#include "framework/FrameworkFixture.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon::testing {

class DifficultyFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        GlobalVariables::HighestUnlockedLevel = 1;
        BoardServices::Hooks hooks;
        hooks.remoteConfig = [this](std::string_view key) {
            const auto found = remote.find(std::string(key));
            return found == remote.end() ? std::string() : found->second;
        };
        BoardServices::SetHooks(hooks);
    }
    void TearDown() override {
        engine::World::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        // The hook captured a pointer to this fixture, which googletest destroys after the test,
        // so it must not stay installed.
        BoardServices::SetHooks({});
        FrameworkFixture::TearDown();
    }
    static void Fetch() { EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_FOR_FETCH_DATA_REMOTECONFIG); }

    std::map<std::string, std::string> remote;
};

}  // namespace Quillon::testing
