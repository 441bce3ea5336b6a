#pragma once

#include <chrono>
#include <string>

namespace quorvel {

// Whether setting the clock may ask the user to prove the right to (a polkit password prompt).
// Only a person at the dialog can answer one; a background sync must never raise it.
enum class ClockAuthorization { Interactive, Silent };

// What became of a request to set the clock. The caller decides whether anyone hears of it.
struct ClockSetResult {
    enum class Outcome {
        Set,
        // The system keeps the clock in step with the network by itself and refuses a manual
        // setting; that is the user's choice, so it is never switched off for them.
        AutomaticSyncOn,
        // No right to set the clock, or the administrator's password was not given.
        NotAllowed,
        Failed,
    };
    Outcome outcome = Outcome::Set;
    // The service's own words, for a diagnostic line or the detail of a failure.
    std::string detail;
};

class SystemClock {
public:
    virtual ~SystemClock() = default;

    // Sets the computer's clock. UTC, so the caller never has to guess the zone of a local time
    // that daylight saving makes ambiguous.
    virtual ClockSetResult SetSystemTime(std::chrono::sys_seconds utc, ClockAuthorization authorization) = 0;
};

}  // namespace quorvel
