/*
 * Turns two kernel notifications into one callback. A real-time timerfd's cancellation marks a
 * clock setting, and an inotify watch on the zone folder marks a new zone link. Either notifier,
 * when it fires, ends in Report, and a source the kernel refuses is left out.
 */
#include "platform/linux/realtime_clock_changes.h"

#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/linux/local_zone.h"

namespace quorvel {

namespace {

// The zone is a symbolic link replaced as a whole, so the folder is what reports it.
constexpr const char* kZoneFolder = "/etc";
constexpr const char* kZoneLinkName = "localtime";

}  // namespace

RealtimeClockChanges::RealtimeClockChanges(QObject* parent) : QObject(parent)
{
    // Changes are reported from here on, so the zone need not be looked up at every conversion.
    PinLocalZone();
    int error = 0;
    m_clockTimer = TimerFd::Create(CLOCK_REALTIME, error);
    if (m_clockTimer.IsValid()) {
        ArmClockWatch();
        m_clockNotifier = new QSocketNotifier(m_clockTimer.Fd(), QSocketNotifier::Read, this);
        connect(m_clockNotifier, &QSocketNotifier::activated, this, &RealtimeClockChanges::ClockSet);
    }
    m_zoneWatch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // A watch that cannot be added closes the descriptor and leaves -1, so no notifier is made and
    // IsWatching counts only the clock.
    if (m_zoneWatch >= 0 && inotify_add_watch(m_zoneWatch, kZoneFolder,
                                              IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE) < 0) {
        close(m_zoneWatch);
        m_zoneWatch = -1;
    }
    if (m_zoneWatch >= 0) {
        m_zoneNotifier = new QSocketNotifier(m_zoneWatch, QSocketNotifier::Read, this);
        connect(m_zoneNotifier, &QSocketNotifier::activated, this, &RealtimeClockChanges::ZoneFolderChanged);
    }
}

RealtimeClockChanges::~RealtimeClockChanges()
{
    // The notifier goes before its descriptor is closed, so it never watches a closed one.
    delete m_zoneNotifier;
    if (m_zoneWatch >= 0) {
        close(m_zoneWatch);
    }
}

void RealtimeClockChanges::SetClockChangedHandler(std::function<void()> changed)
{
    m_changed = std::move(changed);
}

bool RealtimeClockChanges::IsWatching() const
{
    return m_clockTimer.IsValid() || m_zoneWatch >= 0;
}

void RealtimeClockChanges::ArmClockWatch()
{
    // Never due: it is only there to be cancelled.
    itimerspec far{};
    // A deadline half the range of time_t away is never reached.
    far.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
    timerfd_settime(m_clockTimer.Fd(), TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr);
}

void RealtimeClockChanges::ClockSet()
{
    std::uint64_t expirations = 0;
    const ssize_t got = read(m_clockTimer.Fd(), &expirations, sizeof expirations);
    // Only a read failing with ECANCELED means the clock was set; any other result just rearms.
    const bool cancelled = got < 0 && errno == ECANCELED;
    // A cancelled timer stays cancelled until armed again.
    ArmClockWatch();
    if (cancelled) {
        Report();
    }
}

void RealtimeClockChanges::ZoneFolderChanged()
{
    // Aligned so that each record in the buffer can be read through an inotify_event pointer.
    alignas(inotify_event) std::array<char, 4096> buffer{};
    bool zone = false;
    // The descriptor is non-blocking, so reading until it returns nothing drains every queued
    // event, and one batch gives at most one report.
    for (;;) {
        const ssize_t got = read(m_zoneWatch, buffer.data(), buffer.size());
        if (got <= 0) {
            break;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (event->len > 0 && std::strcmp(event->name, kZoneLinkName) == 0) {
                zone = true;
            }
            // Records vary in length: each is the header plus len bytes of name.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (zone) {
        Report();
    }
}

void RealtimeClockChanges::Report()
{
    // The zone is reread first, so the handler already converts with the new one.
    RereadLocalZone();
    if (m_changed) {
        m_changed();
    }
}

}  // namespace quorvel
