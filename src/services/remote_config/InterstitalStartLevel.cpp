/*
 * Reads the interstitial start levels from JSON text, refusing the whole record when either field
 * is unfit.
 */
#include "services/remote_config/InterstitalStartLevel.h"

#include <nlohmann/json.hpp>

#include "services/remote_config/RemoteRecordFields.h"

namespace Quillon {

std::optional<InterstitalStartLevel> InterstitalStartLevel::FromJson(std::string_view text) {
    // The false turns exceptions off, so malformed text yields a discarded value, tested next.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    InterstitalStartLevel record;
    using RemoteRecordFields::ReadInt;
    if (!ReadInt(json, "ISL1", record.ISL1) || !ReadInt(json, "ISL2", record.ISL2)) return std::nullopt;
    return record;
}

}  // namespace Quillon
