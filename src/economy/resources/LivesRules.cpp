/*
 * Works out lives and countdowns from plain numbers, keeping no state between calls: stored texts
 * become instants, Regenerate sets them against the given time to find the lives regained and the
 * next due instant, and the seconds left become display text.
 */
#include "economy/resources/LivesRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/storage/Numbers.h"

namespace Quillon::LivesRules {

double ReadInstant(std::string_view text) {
    auto value = engine::Numbers::ParseDouble(text);
    return value && std::isfinite(*value) ? *value : 0.0;
}

std::string WriteInstant(double instant) {
    if (!std::isfinite(instant) || instant == 0) return "0";
    return engine::Numbers::Format(instant);
}

CatchUp Regenerate(int lives, int maximum, double nextDue, double now) {
    CatchUp result;
    result.lives = lives;
    result.nextDue = nextDue;
    if (nextDue - now > kRefillSeconds) result.nextDue = nextDue = now + kRefillSeconds;
    double overdue = nextDue - now;
    if (overdue <= 0) {
        result.due = true;
        // Whole seconds, so that an absence of any length keeps the phase of the regeneration.
        double late = std::floor(std::fabs(overdue));
        // The added 1 is the life that fell due at the instant itself: 4000 seconds late is 2
        // whole periods more, so 3 lives, if that many slots are empty.
        double periods = std::floor(late / kRefillSeconds) + 1;
        int empty = std::max(0, maximum - std::max(0, lives));
        result.restored = static_cast<int>(std::min<double>(periods, empty));
        if (result.restored > 0) result.lives = std::max(0, lives) + result.restored;
        if (result.lives < maximum) {
            double into = std::fmod(late, kRefillSeconds);
            // Time already spent in the current period counts: 4000 seconds late is 400 into it,
            // leaving 1400.
            result.nextDue = into >= 1 ? now + kRefillSeconds - into : now + kRefillSeconds;
        }
    }
    if (result.lives >= maximum) result.nextDue = 0;
    return result;
}

std::string FormatTimeLeft(double seconds) {
    float s = static_cast<float>(seconds);
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(s > 0)) s = 0;
    if (s >= 3600.0f) return fmt::format("{} hrs", static_cast<long long>(std::ceil(s / 3600.0f)));
    long long minutes = static_cast<long long>(std::floor(s / 60.0f));
    float rest = std::fmod(s, 60.0f);
    long long secs = static_cast<long long>(std::nearbyint(rest));  // the default rounding: halves to even
    if (secs >= 60) {
        ++minutes;
        secs -= 60;
    }
    return fmt::format("{}:{:02}", minutes, secs);
}

}  // namespace Quillon::LivesRules
