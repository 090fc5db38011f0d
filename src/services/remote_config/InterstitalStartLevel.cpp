#include "services/remote_config/InterstitalStartLevel.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Quillon {

std::optional<InterstitalStartLevel> InterstitalStartLevel::FromJson(std::string_view text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    InterstitalStartLevel record;
    auto read = [&](const char* name, int& field) {
        auto member = json.find(name);
        if (member == json.end()) return true;
        if (!member->is_number_integer()) return false;
        auto value = member->get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
        field = static_cast<int>(value);
        return true;
    };
    if (!read("ISL1", record.ISL1) || !read("ISL2", record.ISL2)) return std::nullopt;
    return record;
}

}  // namespace Quillon
