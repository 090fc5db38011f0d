#include "economy/resources/EconomyAnalytics.h"

namespace Quillon::EconomyAnalytics {

// The app services are not part of the program yet: until they are, analytics never becomes ready and
// nothing is booked.
bool IsAnalyticsReady() {
    return false;
}

void UpdateLives(std::string_view /*source*/, int /*amount*/, bool /*isPaid*/) {}

void RecordTutorialEvent(std::string_view /*analyticsKey*/, std::string_view /*action*/) {}

}  // namespace Quillon::EconomyAnalytics
