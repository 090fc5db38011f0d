#pragma once

// `--level N`: gives an empty data folder the save of a returning player whose highest unlocked
// level is N, with the starting balances and, of the power-up tutorials, those below N done. A folder
// that holds anything is left as it is.

#include <filesystem>

namespace Quillon::driver {

// Throws std::runtime_error naming the folder when it cannot be written.
void SeedReturningPlayer(const std::filesystem::path& dataDir, int level);

}  // namespace Quillon::driver
