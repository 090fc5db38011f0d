#pragma once

// Where the player stands with the timed event. The manager produces Locked, EventNotActive,
// EventActive and NotAvailable; the views combine them with the saved completion and claim.

namespace Quillon {

enum class TimedEventState : int {
    Locked = 0,          // below the level gate
    EventNotActive = 1,  // scheduled, not started yet
    EventActive = 2,
    CompletedButNotClaimed = 3,
    CompletedAndClaimed = 4,
    NotAvailable = 5,  // no event
};

}  // namespace Quillon
