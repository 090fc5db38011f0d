#include "app/StartOrder.h"

#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/difficulty/GlobalDifficultyManager.h"
#include "board/difficulty/PlayerSegmentation.h"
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
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"
#include "services/session/MinimiseTimer.h"
#include "services/session/SessionTracker.h"
#include "services/startup/ThirdPartyInitializer.h"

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

// The overlay reports the loading start and end to analytics; its music joins once sound plays.
void MakeLoadingScreen(engine::Ref<engine::Object> object) {
    UiLoadingScreen::services.isAnalyticsReady = [] { return ThirdPartyInitializer::isAnalyticsReady; };
    UiLoadingScreen::services.recordLoadingStart = [] {
        if (auto analytics = AllAnalyticsManager::instance) analytics->RecordLoadingStart();
    };
    UiLoadingScreen::services.recordLoadingEnd = [] {
        if (auto analytics = AllAnalyticsManager::instance) analytics->RecordLoadingEnd();
    };
    engine::Templates::Instantiate(kLoadingScreenAddress, object);
}

}  // namespace

// The encryption manager is built by the first scene's project settings, before this scene loads.
// Audio joins the list where its place is marked.
const std::vector<StartStep>& StartOrder() {
    static const std::vector<StartStep> steps{
        {"TimerManager", MakeTimerManager},
        Manager<ThirdPartyInitializer>("ThirdPartyInitializer"),
        Manager<AnalyticsManager>("AnalyticsManager"),
        Manager<AllAnalyticsManager>("AllAnalyticsManager"),
        Manager<QuillonAnalyticsCurrencyTracker>("QuillonAnalyticsCurrencyTracker"),
        Manager<SessionTracker>("SessionTracker"),
        Manager<MinimiseTimer>("MinimiseTimer"),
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
        Manager<PlayerSegmentation>("PlayerSegmentation"),
        Manager<GlobalDifficultyManager>("GlobalDifficultyManager"),
        // audio
        {"UiLoadingScreen", MakeLoadingScreen},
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
