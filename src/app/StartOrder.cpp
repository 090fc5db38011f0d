#include "app/StartOrder.h"

#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/grid/GridManager.h"
#include "board/tiles/BlockingAlgo.h"
#include "board/tiles/SpriteHolder.h"
#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "framework/loading/UiLoadingScreenTemplate.h"
#include "framework/pool/PoolHandler.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/save/RoomDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/timers/TimerManager.h"

namespace Quillon::app {

namespace {

template <class T>
StartStep Manager(std::string name) {
    return {std::move(name), [](engine::Ref<engine::Object> object) { object->Add<T>(); }};
}

void MakeTimerManager(engine::Ref<engine::Object> object) {
    auto manager = object->Add<TimerManager>();
    if (auto file = engine::content::ContentSystem::Locate("timers"))
        manager->timerTasksData = TimerListData::Load(*file);
}

}  // namespace

// The encryption manager is built by the first scene's project settings, before this scene loads.
// Analytics, the session tracker and audio join the list where their places are marked.
const std::vector<StartStep>& StartOrder() {
    static const std::vector<StartStep> steps{
        {"TimerManager", MakeTimerManager},
        // analytics
        // session tracker
        Manager<PlayerResourceManager>("PlayerResourceManager"),
        Manager<PlayerDataManager>("PlayerDataManager"),
        Manager<LivesManager>("LivesManager"),
        Manager<RoomDataManager>("RoomDataManager"),
        Manager<StorageManager>("StorageManager"),
        Manager<PoolHandler>("PoolHandler"),
        Manager<GridManager>("GridManager"),
        Manager<DifficultyCurvesManager>("DifficultyCurvesManager"),
        Manager<BlockingAlgo>("BlockingAlgo"),
        Manager<SpriteHolder>("SpriteHolder"),
        // audio
        {"UiLoadingScreen",
         [](engine::Ref<engine::Object> object) { engine::Templates::Instantiate(kLoadingScreenAddress, object); }},
    };
    return steps;
}

void StartManagers(engine::Ref<engine::Object> parent) {
    for (const auto& step : StartOrder()) {
        auto object = engine::Object::Create(step.name, parent);
        object->Rect().Stretch();
        step.make(object);
    }
}

}  // namespace Quillon::app
