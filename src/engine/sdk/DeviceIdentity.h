#pragma once

// The device's unique identifier: 32 random hexadecimal digits made on first use and kept in the data
// folder's `device_id`, so that it stays the same across runs. Without a data folder it lasts the run.

#include <string>

namespace engine::sdk {

class DeviceIdentity {
public:
    DeviceIdentity() = delete;

    static const std::string& UniqueIdentifier();
    // Forgets the cached identifier (tests, or a new data folder); the next read loads it again.
    static void Reset();
    // Tests may fix the identifier.
    static void Set(std::string identifier);
};

}  // namespace engine::sdk
