#pragma once

// What the driver knows of the game without a board: the field `window` of `state` and when a window
// counts as ready for `until`, from the window manager. The board and the economy add their own fields
// in the same way. (`objects` and `errors` are the driver's own.)

namespace Quillon::driver {

class Driver;

void AddGameProbes(Driver& driver);

}  // namespace Quillon::driver
