#pragma once

// The few analytics calls that the resources layer makes, gathered in one place: each function forwards to
// the app services' analytics, and does nothing while they are not running.

#include <string_view>

namespace Quillon::EconomyAnalytics {

// Whether the analytics services can take events yet.
bool IsAnalyticsReady();
// Books a change of lives with the currency tracker under `source` ("regenerate", ...).
void UpdateLives(std::string_view source, int amount, bool isPaid);

}  // namespace Quillon::EconomyAnalytics
