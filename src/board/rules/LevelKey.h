#pragma once

// Level keys: the level number and the board number joined by "_" ("12_1"). Board 0 is the first board of
// a two-board level; board 1 the second, or the only board of a one-board level.

#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

struct LevelKey {
    int level = 0;
    int board = 0;

    static std::string Make(int level, int board);
    // Both numbers of a "N_M" key in plain decimal digits; nothing for any other text.
    static std::optional<LevelKey> Parse(std::string_view key);
    std::string ToString() const { return Make(level, board); }

    friend bool operator==(const LevelKey&, const LevelKey&) = default;
};

// Key normalisation of the level assets: double quotes become blanks, then surrounding white space is cut.
std::string RemoveUnwantedCharacters(std::string_view value);

}  // namespace Quillon
