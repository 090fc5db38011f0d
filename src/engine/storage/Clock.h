#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/DateTime.h"

namespace engine {

// The device clock and the boot clock, in one place so that tests and the driver can set them.
// The device clock is what the machine's calendar says; the player may move it. The boot clock counts time
// since the machine started, suspend included, and never jumps; a new boot has a new boot id.
// By default both follow the system; UseManual() switches to a clock that moves only when told.
class Clock {
public:
    // Device time as epoch seconds (64-bit), and in milliseconds.
    static std::int64_t Now();
    static std::int64_t NowMilliseconds();
    // The device time as the local wall time, and as UTC.
    static DateTime LocalNow();
    static DateTime UtcNow();
    // Seconds the local zone is ahead of UTC at the given instant.
    static int UtcOffsetSeconds(std::int64_t epochSeconds);

    static std::int64_t BootMilliseconds();
    // Different at every boot; empty when the system does not tell.
    static std::string BootId();

    // A manual clock: the device shows epochSeconds, the boot clock starts at 0 on a fresh boot id, and the
    // local zone is utcOffsetSeconds ahead of UTC.
    static void UseManual(std::int64_t epochSeconds, int utcOffsetSeconds = 0);
    // Back to the system's clocks.
    static void UseSystem();
    static bool IsManual();
    // Manual clock only: time passes on both clocks (a negative amount is ignored).
    static void Advance(std::int64_t milliseconds);
    // Manual clock only: the player sets the device clock; the boot clock does not move.
    static void SetDevice(std::int64_t epochSeconds);
    // Manual clock only: the machine restarts, keeping the device time.
    static void Reboot();
};

}  // namespace engine
