#pragma once

#include <cstdint>
#include <string>

namespace engine {

class PreferenceStore;

// Device time corrected by an offset, so that moving the device clock does not shorten a countdown.
// Within one boot the boot clock is trusted: any jump of the device clock against it goes into the offset,
// also across runs of the game. After a reboot the elapsed time is unknown, and the device clock plus the
// kept offset is taken. The offset and the boot it was measured in are kept in the preference store.
class TamperResistantClock {
public:
    explicit TamperResistantClock(PreferenceStore& store);

    // Corrected epoch seconds (64-bit), and in milliseconds.
    std::int64_t Now();
    std::int64_t NowMilliseconds();
    // Corrected minus device time, in milliseconds.
    std::int64_t OffsetMilliseconds();

    // The program's clock; tests may share their own. Throws std::logic_error when none is shared.
    static TamperResistantClock& Shared();
    static bool HasShared();
    void MakeShared();
    ~TamperResistantClock();
    TamperResistantClock(const TamperResistantClock&) = delete;
    TamperResistantClock& operator=(const TamperResistantClock&) = delete;

private:
    void Persist(std::int64_t offset);

    PreferenceStore& store_;
    std::string bootId_;
    std::int64_t anchorBoot_ = 0;     // boot clock at the anchor, ms
    std::int64_t anchorTrusted_ = 0;  // corrected time at the anchor, ms
    std::int64_t savedOffset_ = 0;    // the offset last written to the store, ms
};

}  // namespace engine
