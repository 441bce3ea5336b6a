/*
 * Holds the auto-shutdown tool's state. Each Arm call sets the mode and restarts the count, and
 * each Tick then decides whether the confirmation is due. Time mode compares the clock with the
 * set time; count-down mode counts one second per tick.
 */
#include "core/shutdown/auto_shutdown.h"

namespace quorvel {

void AutoShutdown::ArmAtTime(const TimeOfDay& shutdownTime)
{
    m_armed = true;
    m_mode = AutoShutdownMode::AtTime;
    m_shutdownTime = shutdownTime;
    m_elapsed = 0;
}

void AutoShutdown::ArmCountDown(long long minutes)
{
    m_armed = true;
    m_mode = AutoShutdownMode::CountDown;
    // At most kMaxCountDownMinutes from ParseCountDownMinutes, this is 60,000,000 seconds.
    m_totalSeconds = minutes * 60;
    m_elapsed = 0;
}

AutoShutdownTick AutoShutdown::Tick(const TimeOfDay& now)
{
    AutoShutdownTick tick;
    if (!m_armed) {
        return tick;
    }
    if (m_mode == AutoShutdownMode::AtTime) {
        tick.confirm = now == m_shutdownTime;
    } else {
        // For one minute, ticks 1 to 60 raise the count to 60 and show 1, and tick 61 confirms.
        // Every later tick confirms again until Disarm.
        if (m_elapsed == m_totalSeconds) {
            tick.confirm = true;
        } else {
            ++m_elapsed;
        }
        // The remaining seconds in whole minutes, plus the minute under way.
        tick.minutesShown = (m_totalSeconds - m_elapsed + 60) / 60;
    }
    return tick;
}

std::optional<long long> ParseCountDownMinutes(std::string_view text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    long long minutes = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        minutes = minutes * 10 + (c - '0');
        // Checked after each digit, so no run of digits can overflow; leading zeros are taken, and
        // "005" gives 5.
        if (minutes > kMaxCountDownMinutes) {
            return std::nullopt;
        }
    }
    return minutes;
}

}  // namespace quorvel
