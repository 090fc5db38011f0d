#pragma once

#include <cstdint>
#include <string_view>

namespace Quillon {

// Number parsing that answers 0 instead of failing: for text from preferences, keys and remote values that
// may be empty, damaged or out of range. The text is read without the locale; white space around the number
// and a leading sign are allowed. The second argument is accepted and not used, as every caller relies on
// the answer 0.
class StringExtensions {
public:
    StringExtensions() = delete;

    static std::int32_t ToInt(std::string_view item, std::int32_t defaultvalue = 0);
    static float ToFloat(std::string_view item, float defaultvalue = 0);
    static double ToDouble(std::string_view item, double defaultvalue = 0);
    static std::int64_t ToLong(std::string_view item, std::int64_t defaultvalue = 0);
};

}  // namespace Quillon
