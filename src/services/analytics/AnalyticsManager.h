#pragma once

// The single exit through which game events reach the analytics services. The facade (AllAnalyticsManager)
// decides which event to send and builds its own parameters; this dispatcher adds the nine common
// parameters that describe the player and the session, tracks every event in the product analytics,
// also logs it to the backend's analytics when asked and the backend is ready, sends backend-only and
// attribution events, keeps the product-analytics user profile current and flushes the queue when the
// app loses focus. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/sdk/EventValues.h"
#include "engine/time/Routine.h"
#include "services/analytics/AnalyticsEventNames.h"

namespace Quillon {

class AnalyticsManager : public engine::Component, public AnalyticsEventNames {
public:
    // The live dispatcher, published when the component is created.
    static inline engine::Ref<AnalyticsManager> instance;

    // Events of the current session; 1 at construction, +1 after every event sent, back to 1 when a
    // session resumes after a pause.
    std::int32_t counter = 1;
    bool userPropertiesReadyToSet = false;
    std::string lastTriggeredEvent;

    // The player segment text of the player segmentation; empty while there is none.
    static inline std::function<std::string()> playerSegmentForAnalytics;

    // Adds the common parameters and sends the event: the facade's usual entry. `inProperties` is ignored.
    void RecordAnalyticsWithUserProperties(std::string_view key, const engine::sdk::Properties* inValue,
                                           const engine::sdk::ParameterArray* inParameters,
                                           const std::map<std::string, std::string>* inProperties, bool sendBackend);
    // Sends a finished event: to the backend when asked and ready, always to the product analytics.
    void RecordAnalyticsEvent(std::string_view key, const engine::sdk::Properties& inValue,
                              const engine::sdk::ParameterArray& inParameters, bool sendBackend);
    // A backend-only event with the common parameters; dropped, without counting, while the backend is
    // not ready.
    void RecordBackendAnalyticsWithUserProperties(std::string_view key, const engine::sdk::ParameterArray* inParameters,
                                                  const engine::sdk::Properties* inValue);
    // Prepends the nine common parameters to the array and sets them in the object.
    void UpdateUserProperties(engine::sdk::Properties& inValue, engine::sdk::ParameterArray& inParameters);
    // Refreshes the profile once the start-up profile has been sent; does nothing before.
    void UpdateUserProperties();
    void SetUserProperties();
    void SetAnalyticsDistinctId();
    // An attribution event with exactly the given values.
    void RecordAttributionEvent(std::string_view key, const std::map<std::string, std::string>& properties);

    // The nine common parameters as they stand now, in order, in both forms.
    struct CommonValues {
        std::string deviceId;
        std::int32_t counter = 0;
        std::int32_t coin = 0;
        std::int32_t life = 0;
        std::string sessionId;
        std::int64_t sessionDuration = 0;
        std::int32_t daySinceInstall = 0;
        std::int32_t completedLevel = 0;
        std::string playerSegment;
    };
    CommonValues ReadCommonValues() const;

    void OnApplicationFocus(bool focused) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitAndSetUserProperties();
};

}  // namespace Quillon
