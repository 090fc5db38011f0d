/*
 * Passes life changes and tutorial steps on to the analytics singletons and drops the call when
 * the target instance is empty, so callers need no check of their own; the readiness flag is
 * separate, and neither forwarding call consults it.
 */
#include "economy/resources/EconomyAnalytics.h"

#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"
#include "services/startup/ThirdPartyInitializer.h"

namespace Quillon::EconomyAnalytics {

bool IsAnalyticsReady() {
    return ThirdPartyInitializer::isAnalyticsReady;
}

void UpdateLives(std::string_view source, int amount, bool isPaid) {
    if (auto tracker = QuillonAnalyticsCurrencyTracker::instance) tracker->UpdateLives(source, amount, isPaid);
}

void RecordTutorialEvent(std::string_view analyticsKey, std::string_view action) {
    if (auto facade = AllAnalyticsManager::instance) facade->RecordTutorialEvent(analyticsKey, action);
}

}  // namespace Quillon::EconomyAnalytics
