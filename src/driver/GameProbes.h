#pragma once

// What the driver knows of the game without a board: the fields `window`, `objects` and `errors` of
// `state`, and when a window counts as ready for `until`. The board and the economy add their own
// fields in the same way.

namespace Quillon::driver {

class Driver;

void AddGameProbes(Driver& driver);

}  // namespace Quillon::driver
