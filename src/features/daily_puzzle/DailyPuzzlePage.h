#pragma once

// The daily-puzzle page of the home window: the month calendar with its bar and plants, and under it
// the play panel.

#include "economy/home/NavigationTab.h"
#include "economy/tables/FeatureTables.h"
#include "engine/scene/Object.h"

namespace Quillon {

// Adds the page's component and content to `page` and answers the component.
engine::Ref<NavigationTab> DailyPuzzlePageTemplate(engine::Ref<engine::Object> page, const DailyRewardTables& tables);

}  // namespace Quillon
