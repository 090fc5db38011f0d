#include "economy/resources/EconomyAnalytics.h"

namespace Quillon::EconomyAnalytics {

// The app services are not part of the program yet: until they are, analytics never becomes ready and
// nothing is booked.
bool IsAnalyticsReady() {
    return false;
}

void UpdateLives(std::string_view /*source*/, int /*amount*/, bool /*isPaid*/) {}

}  // namespace Quillon::EconomyAnalytics
