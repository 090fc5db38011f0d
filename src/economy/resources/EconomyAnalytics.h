#pragma once

// The few analytics calls that the resources layer and the economy's windows make, gathered in one place:
// each function forwards to the app services' analytics, and does nothing while they are not running.

#include <string_view>

namespace Quillon::EconomyAnalytics {

// Whether the analytics services can take events yet.
bool IsAnalyticsReady();
// Books a change of lives with the currency tracker under `source` ("regenerate", ...).
void UpdateLives(std::string_view source, int amount, bool isPaid);
// A step ("start", "end") of a tutorial ("tutorial_gameplay", ...).
void RecordTutorialEvent(std::string_view analyticsKey, std::string_view action);

}  // namespace Quillon::EconomyAnalytics
