/*
 * Answers every time query from the system or from a manual state that tests can drive, choosing
 * between them under one mutex. Seconds and calendar times are derived from the millisecond
 * reading, so they follow whichever source is active. Advance, SetDevice and Reboot do nothing
 * until UseManual has switched the source.
 */
#include "engine/storage/Clock.h"

#include <time.h>

#include <fmt/format.h>
#include <fstream>
#include <mutex>
#include <random>

namespace engine {
namespace {

// The two times are kept apart because SetDevice moves only the device time, while Advance moves
// both. The boot number only ever rises.
struct Manual {
    bool on = false;
    std::int64_t deviceMs = 0;
    std::int64_t bootMs = 0;
    int utcOffset = 0;
    int boot = 0;
};

std::mutex mutex;
Manual manual;

std::int64_t SystemMilliseconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Plain division rounds toward zero, which is wrong before 1970: -1500 ms gives -1 with remainder
// -500, so 1 is taken off to reach -2.
std::int64_t FloorDiv1000(std::int64_t ms) {
    return ms / 1000 - (ms % 1000 < 0);
}

// Read once per process and then kept; a file that cannot be read leaves the id empty.
const std::string& SystemBootId() {
    static const std::string id = [] {
        std::ifstream in("/proc/sys/kernel/random/boot_id");
        std::string text;
        std::getline(in, text);
        return text;
    }();
    return id;
}

// A manual boot is new also to a later run of the program, which may find this run's records.
const std::string& RunId() {
    // Two random draws fill the upper and lower 32 bits, as the multiplication binds tighter than
    // the XOR.
    static const std::string id =
        fmt::format("{:016x}", std::random_device()() * 0x100000000ull ^ std::random_device()());
    return id;
}

}  // namespace

std::int64_t Clock::NowMilliseconds() {
    std::lock_guard lock(mutex);
    return manual.on ? manual.deviceMs : SystemMilliseconds(CLOCK_REALTIME);
}

std::int64_t Clock::Now() {
    return FloorDiv1000(NowMilliseconds());
}

int Clock::UtcOffsetSeconds(std::int64_t epochSeconds) {
    {
        std::lock_guard lock(mutex);
        if (manual.on) return manual.utcOffset;
    }
    time_t at = static_cast<time_t>(epochSeconds);
    tm local{};
    // A time whose year does not fit the calendar structure fails here and counts as UTC.
    if (!::localtime_r(&at, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

DateTime Clock::LocalNow() {
    // The time is read once, so the offset belongs to the very instant being shown.
    std::int64_t now = Now();
    return DateTime::FromEpoch(now, UtcOffsetSeconds(now));
}

DateTime Clock::UtcNow() {
    return DateTime::FromEpoch(Now());
}

std::int64_t Clock::BootMilliseconds() {
    std::lock_guard lock(mutex);
    return manual.on ? manual.bootMs : SystemMilliseconds(CLOCK_BOOTTIME);
}

std::string Clock::BootId() {
    std::lock_guard lock(mutex);
    return manual.on ? fmt::format("manual-{}-{}", RunId(), manual.boot) : SystemBootId();
}

void Clock::UseManual(std::int64_t epochSeconds, int utcOffsetSeconds) {
    std::lock_guard lock(mutex);
    // Taken before the struct is replaced, so a second UseManual also gets a boot id of its own.
    int boot = manual.boot + 1;
    manual = {.on = true, .deviceMs = epochSeconds * 1000, .bootMs = 0, .utcOffset = utcOffsetSeconds, .boot = boot};
}

void Clock::UseSystem() {
    std::lock_guard lock(mutex);
    // The other fields stay, so that a later UseManual counts on from the last boot number.
    manual.on = false;
}

bool Clock::IsManual() {
    std::lock_guard lock(mutex);
    return manual.on;
}

void Clock::Advance(std::int64_t milliseconds) {
    std::lock_guard lock(mutex);
    // A negative step would make the boot clock run backwards.
    if (!manual.on || milliseconds < 0) return;
    manual.deviceMs += milliseconds;
    manual.bootMs += milliseconds;
}

void Clock::SetDevice(std::int64_t epochSeconds) {
    std::lock_guard lock(mutex);
    if (manual.on) manual.deviceMs = epochSeconds * 1000;
}

void Clock::Reboot() {
    std::lock_guard lock(mutex);
    if (!manual.on) return;
    manual.bootMs = 0;
    ++manual.boot;
}

}  // namespace engine
