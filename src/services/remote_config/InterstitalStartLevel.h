#pragma once

// The remote record of the level from which interstitials are shown: ISL1 is that level; ISL2 is carried
// and not used. JSON by field name.

#include <optional>
#include <string_view>

namespace Quillon {

struct InterstitalStartLevel {
    int ISL1 = 0;
    int ISL2 = 0;

    // Fields that the text leaves out stay 0. Nothing for text that is not such a record (a field of
    // another kind included).
    static std::optional<InterstitalStartLevel> FromJson(std::string_view text);
};

}  // namespace Quillon
