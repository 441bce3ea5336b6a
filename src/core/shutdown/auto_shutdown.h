#pragma once

#include <optional>
#include <string_view>

#include "core/time/civil_time.h"

namespace quorvel {

// How the auto-shutdown tool waits: for a time of day, or for a number of minutes.
enum class AutoShutdownMode { AtTime, CountDown };

// What one tick of the tool decided: whether the confirmation is due, and the status it shows.
struct AutoShutdownTick {
    bool confirm = false;
    // Count-down only: the whole minutes the status shows, the set number down to 1.
    long long minutesShown = 0;
};

// The auto-shutdown tool's state between ticks. It counts ticks, not clock time: a tick that
// comes late is not made up for, and in time mode only the exact second matches, so a missed
// second waits for the same time the next day.
class AutoShutdown {
public:
    void ArmAtTime(const TimeOfDay& shutdownTime);
    void ArmCountDown(long long minutes);
    // After the confirmation, whatever its answer, and after OK with the box unticked.
    void Disarm() { m_armed = false; }

    bool Armed() const { return m_armed; }
    AutoShutdownMode Mode() const { return m_mode; }
    const TimeOfDay& ShutdownTime() const { return m_shutdownTime; }

    // One tick of Timer1 at the local time `now`. The confirmation comes on the tick after the
    // count reached its total, so a count-down of N minutes confirms N × 60 + 1 seconds after OK.
    AutoShutdownTick Tick(const TimeOfDay& now);

private:
    bool m_armed = false;
    AutoShutdownMode m_mode = AutoShutdownMode::AtTime;
    TimeOfDay m_shutdownTime;
    long long m_totalSeconds = 0;
    long long m_elapsed = 0;
};

// The largest count-down the number field takes, so its seconds fit any counter.
inline constexpr long long kMaxCountDownMinutes = 1'000'000;

// The count-down field read as a decimal integer from 0 to kMaxCountDownMinutes; nothing for an
// empty field, a sign, blanks or any other character.
std::optional<long long> ParseCountDownMinutes(std::string_view text);

}  // namespace quorvel
