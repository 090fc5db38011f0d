#pragma once

// The object trees of the board's pieces: one tile (frame, picture, golden overlays, break effect and the
// shade of a covered tile, the id label hidden), one tile stack and one golden trail. Each is registered
// under its content address, which the board manager and the stacks instantiate.

#include <string_view>

namespace Quillon {

inline constexpr std::string_view kTileEntityAddress = "TileEntity";
inline constexpr std::string_view kGachaTileAddress = "GachaTile";
inline constexpr std::string_view kGoldenTileTrailAddress = "GoldenTileTrail";

void RegisterBoardTemplates();

}  // namespace Quillon
