#pragma once

#include <time.h>

#include <QDBusConnection>
#include <functional>

#include "platform/system_clock.h"

namespace quorvel {

// Sets the clock through systemd-timedated, whose polkit rule decides who may; where it does not
// run, with clock_settime, which only a process holding CAP_SYS_TIME may call.
class LinuxSystemClock final : public SystemClock {
public:
    // clock_settime(CLOCK_REALTIME, ...) or a stand-in; returns 0 or an errno value.
    using SetRealtimeClock = std::function<int(const timespec& time)>;

    LinuxSystemClock(QDBusConnection systemBus, SetRealtimeClock setRealtimeClock);

    static SetRealtimeClock RealClock();

    ClockSetResult SetSystemTime(std::chrono::sys_seconds utc, ClockAuthorization authorization) override;

private:
    ClockSetResult SetThroughTimedated(std::chrono::sys_seconds utc, ClockAuthorization authorization);

    QDBusConnection m_systemBus;
    SetRealtimeClock m_setRealtimeClock;
};

}  // namespace quorvel
