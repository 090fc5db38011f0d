/*
 * Keeps a corrected time by adding the boot clock's progress to an anchor, a pair of boot time and
 * corrected time taken together. The constructor restores that anchor from the preference store
 * when the boot is still the same, and otherwise starts a new one from the device clock plus the
 * saved offset. NowMilliseconds does the same check on every reading, and the other readings go
 * through it. Reading the time can therefore write to the store, through Persist.
 */
#include "engine/storage/TamperResistantClock.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/Clock.h"
#include "engine/storage/Numbers.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

TamperResistantClock* shared = nullptr;

constexpr std::string_view kBootKey = "engine.clock.boot";
constexpr std::string_view kBootAnchorKey = "engine.clock.bootAnchor";
constexpr std::string_view kTrustedAnchorKey = "engine.clock.trustedAnchor";
constexpr std::string_view kOffsetKey = "engine.clock.offset";

// The offset is rewritten only when it moved by this much, so the slow slewing of a synchronised clock does not
// cost a save each time.
constexpr std::int64_t kSaveThreshold = 1000;

// Rounds toward minus infinity, where plain division rounds toward zero: -1500 gives -1 - 1 = -2,
// while -2000 has no remainder and stays -2.
std::int64_t FloorDiv1000(std::int64_t ms) {
    return ms / 1000 - (ms % 1000 < 0);
}

}  // namespace

TamperResistantClock::TamperResistantClock(PreferenceStore& store) : store_(store) {
    bootId_ = Clock::BootId();
    std::int64_t boot = Clock::BootMilliseconds();
    std::int64_t device = Clock::NowMilliseconds();
    std::optional<std::int64_t> offset = Numbers::ParseInt64(store_.GetString(kOffsetKey));
    std::optional<std::int64_t> bootAnchor = Numbers::ParseInt64(store_.GetString(kBootAnchorKey));
    std::optional<std::int64_t> trustedAnchor = Numbers::ParseInt64(store_.GetString(kTrustedAnchorKey));
    savedOffset_ = offset.value_or(0);
    // The id must not be empty, or two different boots without an id would pass for one. A boot
    // clock behind the anchor also rules the anchor out, as elapsed time would be negative.
    if (!bootId_.empty() && store_.GetString(kBootKey) == bootId_ && bootAnchor && trustedAnchor &&
        boot >= *bootAnchor) {
        // An earlier run of this boot: the boot clock tells how much time really passed since.
        anchorBoot_ = *bootAnchor;
        anchorTrusted_ = *trustedAnchor;
    } else {
        anchorBoot_ = boot;
        anchorTrusted_ = device + savedOffset_;
    }
    // With anchors 10000 (boot) and 500000 (corrected), boot 70000 and device 1000000, the
    // corrected time is 560000 and the offset -440000.
    Persist(anchorTrusted_ + (boot - anchorBoot_) - device);
}

TamperResistantClock::~TamperResistantClock() {
    // Another clock may have taken the shared place since, and it must stay.
    if (shared == this) shared = nullptr;
}

std::int64_t TamperResistantClock::NowMilliseconds() {
    std::int64_t boot = Clock::BootMilliseconds();
    std::int64_t device = Clock::NowMilliseconds();
    std::string bootId = Clock::BootId();
    // Re-anchors on the last saved offset, as the old anchor says nothing about a different boot.
    if (bootId != bootId_ || boot < anchorBoot_) {
        bootId_ = std::move(bootId);
        anchorBoot_ = boot;
        anchorTrusted_ = device + savedOffset_;
        Persist(savedOffset_);
    }
    std::int64_t trusted = anchorTrusted_ + (boot - anchorBoot_);
    std::int64_t offset = trusted - device;
    if (offset - savedOffset_ >= kSaveThreshold || savedOffset_ - offset >= kSaveThreshold) Persist(offset);
    return trusted;
}

std::int64_t TamperResistantClock::Now() {
    return FloorDiv1000(NowMilliseconds());
}

std::int64_t TamperResistantClock::OffsetMilliseconds() {
    return NowMilliseconds() - Clock::NowMilliseconds();
}

void TamperResistantClock::Persist(std::int64_t offset) {
    // Set even when the save below fails, so the threshold in NowMilliseconds counts from this
    // value.
    savedOffset_ = offset;
    store_.SetString(kBootKey, bootId_);
    store_.SetString(kBootAnchorKey, Numbers::Format(anchorBoot_));
    store_.SetString(kTrustedAnchorKey, Numbers::Format(anchorTrusted_));
    store_.SetString(kOffsetKey, Numbers::Format(offset));
    try {
        store_.Save();
    } catch (const PreferenceError& error) {
        // The clock goes on with what it knows; the next save of the store carries the values.
        Log::Warning(error.what());
    }
}

TamperResistantClock& TamperResistantClock::Shared() {
    if (!shared) throw std::logic_error("no tamper-resistant clock has been made");
    return *shared;
}

bool TamperResistantClock::HasShared() {
    return shared != nullptr;
}

void TamperResistantClock::MakeShared() {
    shared = this;
}

}  // namespace engine
