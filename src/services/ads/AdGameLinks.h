#pragma once

// Points the calls that the start-up, the settings popup and the chests make into the ads at the ad
// placements and the ad service. Installed when the placements are made.

namespace Quillon {

// Fills only what is still empty, so a test's own hooks stay.
void InstallAdGameLinks();

}  // namespace Quillon
