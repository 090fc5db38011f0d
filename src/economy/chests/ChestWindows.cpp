#include "economy/chests/ChestWindows.h"

#include <memory>

#include "economy/chests/ChestRewardScreen.h"
#include "economy/chests/RewardMultiplierHandler.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

namespace {

std::shared_ptr<const GameTables>& Tables() {
    static std::shared_ptr<const GameTables> tables;
    return tables;
}

}  // namespace

void RegisterChestWindows(const std::filesystem::path& contentDir) {
    try {
        Tables() = std::make_shared<const GameTables>(GameTables::Load(contentDir));
    } catch (const std::exception& error) {
        // The content build checks the tables; a folder without them leaves every chest empty.
        engine::Log::Error(std::string("chest tables: ") + error.what());
    }
    RegisterWindowTemplate(Window::ChestRewardScreen, ChestRewardScreenTemplate);
    engine::Templates::Register(kRewardMultiplierButtonAddress, [](engine::Ref<engine::Object> parent) {
        return RewardMultiplierWidget(parent, {0, 0})->GetObjectRef();
    });
}

engine::Ref<ChestManager> CreateChestManager() {
    auto manager = engine::Object::Create("ChestManager")->Add<ChestManager>();
    if (Tables()) manager->SetTables(*Tables());
    return manager;
}

}  // namespace Quillon
