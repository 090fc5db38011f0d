#pragma once

// Holder of the stack orientations. A stack's last child is its takeable tile; the orientation says on
// which side of the stack that tile is drawn.

#include <cstdint>
#include <string_view>

namespace Quillon {

class CoreData {
public:
    enum class GachaTileOrientation : std::int32_t {
        Horizontal_Highest_On_Left = 0,
        Horizontal_Highest_On_Right = 1,
        Vertical_Highest_On_Top = 2,
        Vertical_Highest_At_Bottom = 3,
    };

    static std::string_view Name(GachaTileOrientation orientation);
};

}  // namespace Quillon
