#pragma once

// Points the analytics' readings at the board's managers and the settings popup's calls at the facade.

namespace Quillon {

// Fills only what is still empty, so a test's own readings stay.
void InstallAnalyticsGameLinks();

}  // namespace Quillon
