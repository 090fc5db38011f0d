#pragma once

// Fetches the remote configuration once the backend has started, activates it and announces it with
// EVENT_FOR_FETCH_DATA_REMOTECONFIG; a throttled or failed fetch is announced with
// EVENT_FOR_FETCH_DATA_REMOTECONFIG_FAILED. On its own announcement it applies the values that belong to
// no feature: the mini-store switch, the shuffle difficulty threshold, the reward-multiplier record and
// the interstitial start level. Every other consumer reads its keys through GetDataUsingFetchKey in its
// own handler of the same event.
//
// A value that is absent, malformed or of the wrong kind is logged and keeps the current one; a
// multiplier record with a factor below 1, a product that overflows or an impossible duration is refused.
// Main thread only.

#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/sdk/RemoteConfig.h"
#include "framework/events/Callback.h"
#include "services/remote_config/InterstitalStartLevel.h"
#include "services/remote_config/RVRewardMultiplierData.h"
#include "services/remote_config/RemoteConfigKey.h"

namespace Quillon {

class RemoteConfigManager : public engine::Component {
public:
    InterstitalStartLevel interstitalStartLevel;

    // The active remote value of a key (empty text when there is none).
    static engine::sdk::RemoteValue GetDataUsingFetchKey(RemoteConfigKey key);
    static engine::sdk::RemoteValue GetDataUsingFetchKey(std::string_view key);

    void CallBack_BackendInitialzed(const EventSystem::Payload& args);
    void CallBack_FetchDataRemoteConfig(const EventSystem::Payload& args);

    void FetchDataAsync();
    void FetchAndInitalize();

    // Whether a multiplier record can be used: a factor of 1 or more whose product with any coin reward
    // stays in range, and a finite duration from 0 to a year.
    static bool IsUsable(const RVRewardMultiplierData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FetchComplete(engine::sdk::FetchTaskOutcome outcome);
    void InitShowMiniStore();
    void FetchShuffleDiffThreshold();
    void FetchRewardMultiplierVariables();
    void Fetch_InterstitialStartLevel();
};

}  // namespace Quillon
