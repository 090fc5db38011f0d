/*
 * Switches the page between its two panels. Each click handler writes the whole state, its own tab
 * and panel on and the other's off, so neither depends on which tab was shown before. OnEnable
 * runs the Journey handler, so the page opens on Journey.
 */
#include "economy/collections/CollectionTabManager.h"

#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

namespace {
const engine::Color kOffTabText{112 / 255.0f, 68 / 255.0f, 132 / 255.0f, 1};

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    // CollectionsPageTemplate adds the tab manager before filling in its references, so a null one
    // is skipped.
    if (object) object->SetActive(active);
}
void SetColour(const engine::Ref<engine::ui::Label>& label, engine::Color colour) {
    if (label) label->color = colour;
}
}  // namespace

void CollectionTabManager::OnEnable() {
    OnJourneyClick();
}

void CollectionTabManager::OnJourneyClick() {
    SetActive(activeJourneyTab, true);
    SetActive(journeyPanel, true);
    SetActive(activeDailyTab, false);
    SetActive(dailyPanel, false);
    SetColour(journeyText, engine::Color::White());
    SetColour(dailyText, kOffTabText);
    if (auto analytics = AllAnalyticsManager::instance)
        analytics->UpdateCurrentCollectionTab(AllAnalyticsManager::CollectionTabType::Journey);
}

void CollectionTabManager::OnDailyClick() {
    SetActive(activeDailyTab, true);
    SetActive(dailyPanel, true);
    SetActive(activeJourneyTab, false);
    SetActive(journeyPanel, false);
    SetColour(dailyText, engine::Color::White());
    SetColour(journeyText, kOffTabText);
    if (auto analytics = AllAnalyticsManager::instance) {
        analytics->UpdateCurrentCollectionTab(AllAnalyticsManager::CollectionTabType::Daily);
        // Only a Daily click records an open; OnJourneyClick, which also runs at each enable, just
        // updates the current tab.
        analytics->RecordCollectionOpen();
    }
}

}  // namespace Quillon
