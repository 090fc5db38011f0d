#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/World.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/StoreServices.h"
#include "engine/time/Time.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/GlobalVariables.h"
#include "framework/state/QuillonConfig.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdMediationManager.h"
#include "services/notifications/QuillonNotificationManager.h"
#include "services/store/StoreReviewManager.h"

namespace Quillon::testing {

// Counts the raises of the one bus event it listens to and keeps their ad payloads.
class BusRecorder : public engine::Component {
public:
    int calls = 0;
    std::vector<AdEventData> ads;

    void Listen(EventID id, int priority = 5) {
        EventSystem::QuillEventHandler::AddListener(id, EventSystem::Callback(this, &BusRecorder::On), priority);
    }
    // The pointer form of any_cast gives null for a payload of another type, so such a raise is
    // counted but adds nothing to ads; the two sizes can differ.
    void On(const EventSystem::Payload& payload) {
        ++calls;
        if (const auto* data = std::any_cast<AdEventData>(&payload)) ads.push_back(*data);
    }
    // Keeps the order of arrival, so a test can compare a whole sequence of ad events.
    std::vector<AdEvent> AdEvents() const {
        std::vector<AdEvent> events;
        for (const auto& data : ads)
            events.push_back(data.adEvent);
        return events;
    }
};

// The services fixture with the app services' statics as at launch and fresh stand-ins.
class AppServicesFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ClearAppServiceStatics();
    }
    // The world is emptied first, so its components are gone before the current services are
    // replaced; the base fixture, set up first, is torn down last.
    void TearDown() override {
        engine::World::Reset();
        ClearAppServiceStatics();
        ServicesFixture::TearDown();
    }

    // Values changed by one test would otherwise leak into the next. A new static that these tests
    // alter needs its launch value here too.
    static void ClearAppServiceStatics() {
        engine::sdk::AdMediation::SetCurrent(nullptr);
        engine::sdk::RemoteConfig::SetCurrent(nullptr);
        engine::sdk::LocalNotifications::SetCurrent(nullptr);
        engine::sdk::StoreReview::SetCurrent(nullptr);
        engine::sdk::AppUpdate::SetCurrent(nullptr);
        engine::Time::SetTimeScale(1);
        GlobalVariables::Interstitial_Start_Level = 2;
        GlobalVariables::SelectedGameType = GameType::LevelMatch;
        GlobalVariables::shownRewardedVideoAdInDailyPuzzleForExtraTime = false;
        GlobalVariables::showMiniStore = true;
        GlobalVariables::userCountry.clear();
        GlobalVariables::rvRewardTimerData = {};
        QuillonConfig::SHUFFLE_POWERUP_DIFF_THRESHOLD = 5;
    }

    // A default step is a sixtieth of a second, so Frames(60) covers one second.
    static void Frames(int count = 1, double seconds = 1.0 / 60.0) { engine::World::RunFrames(count, seconds); }
    // Must be called before the action under test, since raises that came earlier are not counted.
    static engine::Ref<BusRecorder> Recorder(EventID id) {
        auto recorder = engine::Object::Create("Recorder")->Add<BusRecorder>();
        recorder->Listen(id);
        return recorder;
    }
};

}  // namespace Quillon::testing
