#pragma once

#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/scene/World.h"
#include "framework/FrameworkFixture.h"
#include "framework/save/PlayerDataFile.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/state/GlobalVariables.h"

namespace Quillon::testing {

// A fresh data folder and world, with the process-wide state of the resources layer emptied, as at launch.
// Launch() creates the player data manager and the resource manager in either order and runs their first
// frame; Quit() ends the run as closing the game does.
class EconomyFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::World::Reset();
        ClearStatics();
        GlobalVariables::HighestUnlockedLevel = 1;
        GlobalVariables::HighestUnlockedLevelKey = "1_0";
    }
    void TearDown() override {
        engine::World::Reset();
        ClearStatics();
        FrameworkFixture::TearDown();
    }

    static void ClearStatics() {
        PlayerResourceManager::StoreInventory.clear();
        PlayerResourceManager::onStoreGiveCallback.Clear();
        PlayerResourceManager::Instance.Reset();
        PlayerDataManager::instance.Reset();
        PlayerDataManager::m_isPlayerDataLoaded = false;
        PlayerDataFile::inventoryOwner = nullptr;
        LivesManager::onLivesChanged.Clear();
    }

    enum class Order { DataFirst, ResourcesFirst, SameFrame };

    void Launch(Order order = Order::SameFrame) {
        auto makeData = [] { engine::Object::Create("PlayerDataManager")->Add<PlayerDataManager>(); };
        auto makeResources = [] { engine::Object::Create("PlayerResourceManager")->Add<PlayerResourceManager>(); };
        if (order == Order::ResourcesFirst) {
            makeResources();
            engine::World::RunFrames(1);
            makeData();
        } else if (order == Order::DataFirst) {
            makeData();
            engine::World::RunFrames(1);
            makeResources();
        } else {
            makeResources();
            makeData();
        }
        engine::World::RunFrames(1);
    }

    void Quit() {
        engine::World::Reset();
        ClearStatics();
    }

    static Currency& CurrencyItem(const std::string& id) {
        return dynamic_cast<Currency&>(*PlayerResourceManager::StoreInventory.at(id));
    }
    static PowerUp& PowerUpItem(const std::string& id) {
        return dynamic_cast<PowerUp&>(*PlayerResourceManager::StoreInventory.at(id));
    }
};

}  // namespace Quillon::testing
