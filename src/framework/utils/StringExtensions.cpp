/*
 * Each conversion hands the text to the matching engine parser and turns an empty result into
 * zero, so a caller cannot tell a stored 0 from text that failed to parse.
 */
#include "framework/utils/StringExtensions.h"

#include "engine/storage/Numbers.h"

namespace Quillon {

std::int32_t StringExtensions::ToInt(std::string_view item, std::int32_t) {
    return engine::Numbers::ParseInt(item).value_or(0);
}

float StringExtensions::ToFloat(std::string_view item, float) {
    return engine::Numbers::ParseFloat(item).value_or(0.0f);
}

double StringExtensions::ToDouble(std::string_view item, double) {
    return engine::Numbers::ParseDouble(item).value_or(0.0);
}

std::int64_t StringExtensions::ToLong(std::string_view item, std::int64_t) {
    return engine::Numbers::ParseInt64(item).value_or(0);
}

}  // namespace Quillon
