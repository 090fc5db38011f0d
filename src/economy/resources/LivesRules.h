#pragma once

// The rules of lives that need no scene: reading and writing the stored instants, how many lives an absence
// has earned and when the next one falls due, and the countdown text of the top bar.

#include <string>
#include <string_view>

namespace Quillon::LivesRules {

inline constexpr int kRefillSeconds = 1800;

// Epoch seconds with fraction from stored text; text that is not a finite number counts as 0 ("0" means
// nothing is due).
double ReadInstant(std::string_view text);
// The text that ReadInstant reads back as the same instant.
std::string WriteInstant(double instant);

// What one regeneration check does, given the lives, their maximum, the stored next-life instant and now.
struct CatchUp {
    bool due = false;    // the next life was due: the check restores lives
    int restored = 0;    // lives regained, never more than the empty slots
    int lives = 0;       // the count afterwards
    double nextDue = 0;  // the next life's instant afterwards; 0 when lives are full
};
// A next-life instant more than one period ahead (the device clock was set back) counts as one period
// ahead, so that a moved clock never holds a life back for longer than a period.
CatchUp Regenerate(int lives, int maximum, double nextDue, double now);

// The remaining-time text: whole hours rounded up with " hrs" from an hour on, else "M:SS" with the seconds
// rounded to the nearest (halves to even) and carried into the minutes, so it reads "30:00", never "29:60";
// a negative span reads "0:00".
std::string FormatTimeLeft(double seconds);

}  // namespace Quillon::LivesRules
