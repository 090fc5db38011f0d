#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/EconomyFixture.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/DeviceIdentity.h"
#include "engine/sdk/MobileBackend.h"
#include "engine/sdk/ProductAnalytics.h"
#include "engine/sdk/ServiceFiles.h"
#include "engine/sdk/Social.h"
#include "framework/events/QuillEventHandler.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"
#include "services/session/MinimiseTimer.h"
#include "services/session/SessionTracker.h"
#include "services/startup/ThirdPartyInitializer.h"

namespace Quillon::testing {

// One line of a stand-in service's file.
struct Line {
    std::string name;
    nlohmann::ordered_json params;
};

// The resources fixture with the analytics services emptied as at launch, the local services writing into
// the test's data folder, and a fixed device identifier. Start() makes the dispatcher and the facade
// (with the backend and analytics ready unless told otherwise); Lines() reads a service's file.
class ServicesFixture : public EconomyFixture {
protected:
    static constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        EconomyFixture::SetUp();
        ClearServiceStatics();
        engine::sdk::DeviceIdentity::Set(kDevice);
    }

    void TearDown() override {
        engine::World::Reset();
        ClearServiceStatics();
        engine::sdk::DeviceIdentity::Reset();
        EventSystem::QuillEventHandler::CleanUpTable();
        EconomyFixture::TearDown();
    }

    static void ClearServiceStatics() {
        ThirdPartyInitializer::isBackendReady = false;
        ThirdPartyInitializer::isAnalyticsReady = false;
        ThirdPartyInitializer::adMediation = {};
        AnalyticsManager::instance.Reset();
        AnalyticsManager::playerSegmentForAnalytics = nullptr;
        AllAnalyticsManager::instance.Reset();
        AllAnalyticsManager::readings = {};
        QuillonAnalyticsCurrencyTracker::instance.Reset();
        SessionTracker::instance.Reset();
        SessionTracker::SessionNumber = 0;
        SessionTracker::SessionId.clear();
        SessionTracker::SessionStartTime = 0;
        SessionTracker::isFirstScene = nullptr;
        MinimiseTimer::instance.Reset();
        PlayerDataManager::sessionNumber = nullptr;
        PlayerDataManager::waitUntilAnalyticsInitialized = nullptr;
        PlayerDataManager::reportWelcomeBonus = nullptr;
        GlobalVariables::Token.clear();
        GlobalVariables::CurrentSelectedLevelKey.clear();
        GlobalVariables::CurrentSelectedLevelIndex = 0;
        GlobalVariables::gameResult = GameResult::Lose;
        // Fresh services each time, on this test's data folder.
        engine::sdk::ProductAnalytics::SetCurrent(nullptr);
        engine::sdk::MobileBackend::SetCurrent(nullptr);
        engine::sdk::Attribution::SetCurrent(nullptr);
        engine::sdk::Social::SetCurrent(nullptr);
    }

    // The dispatcher and the facade, with session 1 begun; the backend and analytics ready when asked.
    AllAnalyticsManager& Start(bool ready = true) {
        ThirdPartyInitializer::isBackendReady = ready;
        ThirdPartyInitializer::isAnalyticsReady = ready;
        SessionTracker::SessionNumber = 1;
        SessionTracker::UpdateSessionId();
        auto object = engine::Object::Create("Analytics");
        object->Add<AnalyticsManager>();
        auto facade = object->Add<AllAnalyticsManager>();
        return *facade;
    }

    static std::vector<Line> Lines(std::string_view file) {
        std::vector<Line> lines;
        std::ifstream in(engine::sdk::ServiceFilePath(file));
        std::string text;
        while (std::getline(in, text)) {
            auto json = nlohmann::ordered_json::parse(text);
            lines.push_back({json.at("name").get<std::string>(), json.at("params")});
        }
        return lines;
    }

    // The product events, less the service's own identify and profile lines.
    static std::vector<Line> Events() {
        std::vector<Line> events;
        for (auto& line : Lines("product.jsonl"))
            if (line.name[0] != '$') events.push_back(std::move(line));
        return events;
    }
    static std::vector<std::string> EventNames(const std::vector<Line>& lines) {
        std::vector<std::string> names;
        for (const auto& line : lines)
            names.push_back(line.name);
        return names;
    }
    static std::vector<std::string> Names(std::string_view file) { return EventNames(Lines(file)); }

    // The own parameters of a product event: its entries before the nine common ones.
    static std::vector<std::pair<std::string, std::string>> Own(const Line& line) {
        std::vector<std::pair<std::string, std::string>> own;
        for (auto it = line.params.begin(); it != line.params.end(); ++it) {
            if (it.key() == "deviceId") break;
            own.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
        }
        return own;
    }

    static std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
        std::vector<std::string> keys;
        for (auto it = object.begin(); it != object.end(); ++it)
            keys.push_back(it.key());
        return keys;
    }

    static inline const std::vector<std::string> kCommon{
        "deviceId",          "counter",         "coin",          "life", "session_id", "session_duration",
        "day_since_install", "completed_level", "player_segment"};
};

}  // namespace Quillon::testing
