#pragma once

#include <QObject>
#include <functional>

#include "platform/clock_changes.h"
#include "platform/linux/timer_fd.h"

class QSocketNotifier;

namespace quorvel {

// Learns of clock changes from the kernel: a real-time timer armed far ahead with
// TFD_TIMER_CANCEL_ON_SET is cancelled by every setting of the clock (by hand, by NTP stepping it,
// and on resume), and an inotify watch on /etc sees /etc/localtime replaced when the zone changes.
// Nothing wakes the program in between.
class RealtimeClockChanges final : public QObject, public ClockChanges {
public:
    explicit RealtimeClockChanges(QObject* parent = nullptr);
    ~RealtimeClockChanges() override;

    void SetClockChangedHandler(std::function<void()> changed) override;

    // False when the kernel refused both watches; the program then only sees midnight come.
    bool IsWatching() const;

private:
    void ArmClockWatch();
    void ClockSet();
    void ZoneFolderChanged();
    void Report();

    TimerFd m_clockTimer;
    QSocketNotifier* m_clockNotifier = nullptr;
    int m_zoneWatch = -1;
    QSocketNotifier* m_zoneNotifier = nullptr;
    std::function<void()> m_changed;
};

}  // namespace quorvel
