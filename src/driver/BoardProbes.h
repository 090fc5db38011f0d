#pragma once

// The board's side of the driver: the fields `level`, `levelKey`, `tray` and `tiles` of `state`, and the
// commands `solve`, `lose` and `play N`.

namespace Quillon::driver {

class Driver;

void AddBoardProbes(Driver& driver);

}  // namespace Quillon::driver
