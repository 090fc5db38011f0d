#pragma once

// What the driver knows of the game without a board: the fields `window`, `level`, `coins`, `lotus`,
// `undo`, `mixer`, `superUndo` (settled plus pending) and `lives` of `state`, and when a window counts
// as ready for `until`. The board adds its own fields in the same way. (`objects` and `errors` are the
// driver's own.)

namespace Quillon::driver {

class Driver;

void AddGameProbes(Driver& driver);

}  // namespace Quillon::driver
