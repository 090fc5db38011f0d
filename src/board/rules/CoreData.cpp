/*
 * Gives the text name of a stack orientation, with "Unknown" for a number cast to the enum that
 * matches no enumerator; the views point to string literals, so they stay valid for the whole run.
 */
#include "board/rules/CoreData.h"

namespace Quillon {

std::string_view CoreData::Name(GachaTileOrientation orientation) {
    switch (orientation) {
        case GachaTileOrientation::Horizontal_Highest_On_Left: return "Horizontal_Highest_On_Left";
        case GachaTileOrientation::Horizontal_Highest_On_Right: return "Horizontal_Highest_On_Right";
        case GachaTileOrientation::Vertical_Highest_On_Top: return "Vertical_Highest_On_Top";
        case GachaTileOrientation::Vertical_Highest_At_Bottom: return "Vertical_Highest_At_Bottom";
    }
    return "Unknown";
}

}  // namespace Quillon
