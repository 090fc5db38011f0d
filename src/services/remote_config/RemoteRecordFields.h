#pragma once

// Reading the fields of a small record from the remote configuration, the same for every record: a field
// the text leaves out keeps its default, and one of another kind or out of range rejects the record.

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Quillon::RemoteRecordFields {

inline bool ReadInt(const nlohmann::json& record, const char* name, int& field) {
    auto member = record.find(name);
    if (member == record.end()) return true;
    if (!member->is_number_integer()) return false;
    auto value = member->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    field = static_cast<int>(value);
    return true;
}

inline bool ReadBool(const nlohmann::json& record, const char* name, bool& field) {
    auto member = record.find(name);
    if (member == record.end()) return true;
    if (!member->is_boolean()) return false;
    field = member->get<bool>();
    return true;
}

}  // namespace Quillon::RemoteRecordFields
