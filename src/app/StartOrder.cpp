/*
 * Turns a fixed list of named steps into the objects of the persistent scene. StartManagers walks
 * the list, makes one object for a step and lets the step's function add components to it. Most
 * steps add a single component through Manager<T>; others also feed it data from the content
 * system or connect it to its neighbours, as the audio and overlay steps do when they fill the
 * static UiLoadingScreen::services between them. Position in the list is the start order, so a new
 * step belongs after the ones it relies on.
 */
#include "app/StartOrder.h"

#include "board/difficulty/DifficultyCurvesManager.h"
#include "board/difficulty/GlobalDifficultyManager.h"
#include "board/difficulty/PlayerSegmentation.h"
#include "board/grid/GridManager.h"
#include "board/tiles/BlockingAlgo.h"
#include "board/tiles/SpriteHolder.h"
#include "economy/collections/DefaultDataManager.h"
#include "economy/collections/SpriteManager.h"
#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "economy/tables/NotificationTables.h"
#include "economy/tables/TableFile.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/sdk/RemoteConfig.h"
#include "features/fortune_path/FortunePathManager.h"
#include "features/rooms/RoomWindows.h"
#include "features/timed_event/TimedEventWindows.h"
#include "framework/audio/MenuAndInGameBGMHandler.h"
#include "framework/audio/QuillAudioContainer.h"
#include "framework/audio/QuillAudioController.h"
#include "framework/haptics/QuillonHapticsController.h"
#include "framework/loading/UiLoadingScreen.h"
#include "framework/loading/UiLoadingScreenTemplate.h"
#include "framework/pool/PoolHandler.h"
#include "framework/save/PlayerDataManager.h"
#include "framework/save/RoomDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/timers/TimerManager.h"
#include "services/ads/AdCards.h"
#include "services/ads/AdGameLinks.h"
#include "services/ads/AdMediationManager.h"
#include "services/ads/GenericAdvertismentLoader.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"
#include "services/notifications/QuillonNotificationManager.h"
#include "services/remote_config/RemoteConfigManager.h"
#include "services/remote_config/ShippedRemoteValues.h"
#include "services/session/MinimiseTimer.h"
#include "services/session/SessionTracker.h"
#include "services/startup/ThirdPartyInitializer.h"
#include "services/store/InAppUpdateManager.h"
#include "services/store/StoreReviewManager.h"

namespace Quillon::app {

namespace {

// The type decides what is added and the name only labels the object:
// Manager<LivesManager>("LivesManager") gives a step whose make calls object->Add<LivesManager>().
template <class T>
StartStep Manager(std::string name) {
    return {std::move(name), [](engine::Ref<engine::Object> object) { object->Add<T>(); }};
}

void MakeTimerManager(engine::Ref<engine::Object> object) {
    auto manager = object->Add<TimerManager>();
    // When no timers file is found, timerTasksData simply keeps the value it was made with.
    if (auto file = engine::content::ContentSystem::Locate("timers"))
        manager->timerTasksData = TimerListData::Load(*file);
}

// The overlay reports the loading start and end to analytics.
void MakeLoadingScreen(engine::Ref<engine::Object> object) {
    // The hooks look up their targets when they are called, not here, so the overlay sees the
    // current value of isAnalyticsReady each time.
    UiLoadingScreen::services.isAnalyticsReady = [] { return ThirdPartyInitializer::isAnalyticsReady; };
    UiLoadingScreen::services.recordLoadingStart = [] {
        // Without an instance the event is dropped, so the overlay can be shown with no analytics
        // running.
        if (auto analytics = AllAnalyticsManager::instance) analytics->RecordLoadingStart();
    };
    UiLoadingScreen::services.recordLoadingEnd = [] {
        if (auto analytics = AllAnalyticsManager::instance) analytics->RecordLoadingEnd();
    };
    // The hooks are set before the template is made, so the overlay can use them from the start.
    engine::Templates::Instantiate(kLoadingScreenAddress, object);
}

// The sound entry point with the game's sound map; the loading overlay plays through it.
void MakeAudioContainer(engine::Ref<engine::Object> object) {
    object->Add<QuillAudioContainer>();
    // Makes a hook for music or for effects: the outer call fixes the bool, and the inner lambda
    // keeps a copy of it, so play(true) ends in PlayMusic and play(false) in PlaySFX. The
    // container and the clip are looked up on each call; with no container, or with a name that
    // gives no clip, the hook does nothing.
    auto play = [](bool music) {
        return [music](const std::string& name, float volume, bool loop) {
            auto container = QuillAudioContainer::Instance;
            auto clip = QuillAudioClipFromName(name);
            if (!container || !clip) return;
            music ? container->PlayMusic(*clip, volume, loop) : container->PlaySFX(*clip, volume, loop);
        };
    };
    UiLoadingScreen::services.playMusic = play(true);
    UiLoadingScreen::services.playSfx = play(false);
}

// The remote configuration serves the shipped values, with this week's timed event, when no source is set.
void MakeRemoteConfigManager(engine::Ref<engine::Object> object) {
    // Set before the manager is added, so the source is in place whatever the manager asks of it
    // while starting.
    engine::sdk::RemoteConfig::SetCurrent(
        std::make_unique<engine::sdk::LocalRemoteConfig>(ShippedRemoteValues::Options()));
    object->Add<RemoteConfigManager>();
}

// The placements, the calls that reach them, and the cards the local ad service draws.
void MakeAdMediationManager(engine::Ref<engine::Object> object) {
    // The links go in before the manager and the cards after it, so the manager already sits on
    // the object when the cards are made under it.
    InstallAdGameLinks();
    object->Add<AdMediationManager>();
    AdCards::Create(object);
}

// The three kinds, each with its texts from the notification table.
void MakeNotificationManager(engine::Ref<engine::Object> object) {
    // Stays as default-made when the file is absent or cannot be read: an exception leaves the
    // assignment below undone and is only logged. The three components are added all the same, so
    // a broken notification table does not stop the start, unlike the tables that Launch checks.
    NotificationTables tables;
    if (auto file = engine::content::ContentSystem::Locate("tables/notifications")) {
        try {
            // Open takes the folder and the file name apart, so a located path such as
            // content/tables/notifications.json is split into content/tables and
            // notifications.json.
            tables = NotificationTables::Read(TableFile::Open(file->parent_path(), file->filename().string()));
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("notifications: ") + error.what());
        }
    }
    auto manager = object->Add<QuillonNotificationManager>();
    auto reminders = object->Add<NoitificationDailyReminder>();
    reminders->lumoPuzzle_Notifications = tables.NoitificationDailyReminder;
    auto lives = object->Add<NotificationEnergyFull>();
    lives->lumoPuzzle_Notifications = tables.NotificationEnergyFull;
    auto golden = object->Add<NotificationGoldenTile>();
    golden->lumoPuzzle_Notifications = tables.NotificationGoldenTile;
    // Filled last, when the three components exist and have their texts. A new kind of
    // notification has to be added to this list as well as to the object.
    manager->notificationBases = {reminders, lives, golden};
}

}  // namespace

// The encryption manager is built by the first scene's project settings, before this scene loads.
const std::vector<StartStep>& StartOrder() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. The overlay stands last for a reason: its sound hooks are set by the
    // QuillAudioContainer step, and its analytics hooks lead to ThirdPartyInitializer and
    // AllAnalyticsManager, which all come earlier.
    static const std::vector<StartStep> steps{
        {"TimerManager", MakeTimerManager},
        Manager<ThirdPartyInitializer>("ThirdPartyInitializer"),
        Manager<AnalyticsManager>("AnalyticsManager"),
        Manager<AllAnalyticsManager>("AllAnalyticsManager"),
        Manager<QuillonAnalyticsCurrencyTracker>("QuillonAnalyticsCurrencyTracker"),
        Manager<SessionTracker>("SessionTracker"),
        Manager<MinimiseTimer>("MinimiseTimer"),
        {"RemoteConfigManager", MakeRemoteConfigManager},
        Manager<StoreReviewManager>("StoreReviewManager"),
        {"AdMediationManager", MakeAdMediationManager},
        Manager<GenericAdvertismentLoader>("GenericAdvertismentLoader"),
        Manager<InAppUpdateManager>("InAppUpdateManager"),
        Manager<PlayerResourceManager>("PlayerResourceManager"),
        Manager<PlayerDataManager>("PlayerDataManager"),
        Manager<LivesManager>("LivesManager"),
        Manager<DefaultDataManager>("DefaultDataManager"),
        Manager<SpriteManager>("SpriteManager"),
        {"QuillonNotificationManager", MakeNotificationManager},
        Manager<RoomDataManager>("RoomDataManager"),
        Manager<StorageManager>("StorageManager"),
        {"RoomPictures", MakeRoomPictures},
        Manager<FortunePathManager>("FortunePathManager"),
        Manager<PoolHandler>("PoolHandler"),
        Manager<GridManager>("GridManager"),
        Manager<DifficultyCurvesManager>("DifficultyCurvesManager"),
        Manager<BlockingAlgo>("BlockingAlgo"),
        Manager<SpriteHolder>("SpriteHolder"),
        Manager<PlayerSegmentation>("PlayerSegmentation"),
        Manager<GlobalDifficultyManager>("GlobalDifficultyManager"),
        {"TimedEventManager", MakeTimedEventManager},
        // audio
        Manager<QuillAudioController>("QuillAudioController"),
        {"QuillAudioContainer", MakeAudioContainer},
        Manager<MenuAndInGameBGMHandler>("MenuAndInGameBGMHandler"),
        Manager<QuillonHapticsController>("QuillonHapticsController"),
        {"UiLoadingScreen", MakeLoadingScreen},
    };
    return steps;
}

// One step's make returns before the next object is created, so a step can count on the earlier
// objects but not on the later ones. An exception from a step ends the walk and leaves the
// remaining managers unmade.
void StartManagers(engine::Ref<engine::Object> parent) {
    for (const auto& step : StartOrder()) {
        auto object = engine::Object::Create(step.name, parent);
        // Stretched before make runs, so what a step hangs below the object, such as the loading
        // overlay, is laid out against the full area.
        object->Rect().Stretch();
        step.make(object);
    }
}

}  // namespace Quillon::app
