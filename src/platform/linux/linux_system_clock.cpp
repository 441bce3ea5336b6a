/*
 * Sets the wall clock to a whole UTC second, through timedated on the system bus when that service
 * has an owner, otherwise directly through the injected setter. Both paths map their outcome to
 * Set, NotAllowed, AutomaticSyncOn or Failed, with a one-line detail. The timedated path reads the
 * NTP property before it calls SetTime, and lets polkit prompt only when Interactive authorization
 * is asked for.
 */
#include "platform/linux/linux_system_clock.h"

#include <QDBusVariant>
#include <cerrno>
#include <cstring>

#include "platform/linux/dbus_call.h"

namespace quorvel {
namespace {

const QString kService = QStringLiteral("org.freedesktop.timedate1");
const QString kPath = QStringLiteral("/org/freedesktop/timedate1");
const QString kInterface = QStringLiteral("org.freedesktop.timedate1");
const QString kAutomaticSyncError = QStringLiteral("org.freedesktop.timedate1.AutomaticTimeSyncEnabled");

// Long enough for a person to type the administrator's password into the polkit agent.
constexpr int kInteractiveCallTimeoutMs = 120000;
constexpr int kSilentCallTimeoutMs = 5000;

ClockSetResult Result(ClockSetResult::Outcome outcome, std::string detail = {})
{
    return ClockSetResult{outcome, std::move(detail)};
}

}  // namespace

LinuxSystemClock::LinuxSystemClock(QDBusConnection systemBus, SetRealtimeClock setRealtimeClock)
    : m_systemBus(std::move(systemBus)), m_setRealtimeClock(std::move(setRealtimeClock))
{
}

LinuxSystemClock::SetRealtimeClock LinuxSystemClock::RealClock()
{
    // errno is read right after the failed call, before anything else can overwrite it.
    return [](const timespec& time) { return ::clock_settime(CLOCK_REALTIME, &time) == 0 ? 0 : errno; };
}

ClockSetResult LinuxSystemClock::SetSystemTime(std::chrono::sys_seconds utc, ClockAuthorization authorization)
{
    // Checked on each call, so a timedated that starts or stops meanwhile is followed.
    if (HasOwner(m_systemBus, kService)) {
        return SetThroughTimedated(utc, authorization);
    }
    // The nanosecond part is zero because the requested time is in whole seconds.
    const timespec time{static_cast<time_t>(utc.time_since_epoch().count()), 0};
    const int error = m_setRealtimeClock(time);
    if (error == 0) {
        return Result(ClockSetResult::Outcome::Set);
    }
    // EPERM, which is what a process without CAP_SYS_TIME gets, maps to NotAllowed; any other
    // errno, such as EINVAL, maps to Failed.
    return Result(error == EPERM ? ClockSetResult::Outcome::NotAllowed : ClockSetResult::Outcome::Failed,
                  std::string("clock_settime: ") + std::strerror(error));
}

ClockSetResult LinuxSystemClock::SetThroughTimedated(std::chrono::sys_seconds utc,
                                                     ClockAuthorization authorization)
{
    // timedated refuses while it keeps the clock in step itself. Asked first, so the user is not
    // made to type a password for a change that cannot happen.
    const QDBusMessage ntp =
        CallDbus(m_systemBus, kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), {kInterface, QStringLiteral("NTP")});
    // A failed Get or an empty reply does not stop the change; SetTime's own answer then decides.
    if (ntp.type() == QDBusMessage::ReplyMessage && !ntp.arguments().isEmpty() &&
        ntp.arguments().constFirst().value<QDBusVariant>().variant().toBool()) {
        return Result(ClockSetResult::Outcome::AutomaticSyncOn, "timedated: NTP is on");
    }

    const bool interactive = authorization == ClockAuthorization::Interactive;
    // SetTime takes microseconds since the epoch, so 1700000000 s becomes 1700000000000000.
    const qint64 microseconds = qint64(utc.time_since_epoch().count()) * 1000000;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("SetTime"));
    // The false marks the time as absolute rather than relative; the last argument is timedated's
    // interactive flag, matched by the message flag so that polkit may prompt.
    call.setArguments({QVariant::fromValue(microseconds), false, interactive});
    call.setInteractiveAuthorizationAllowed(interactive);
    // While a polkit agent asks, the dialog keeps painting; the start-up sync runs off the
    // user interface thread and simply waits.
    const QDBusMessage reply =
        m_systemBus.call(call, interactive ? QDBus::BlockWithGui : QDBus::Block,
                         interactive ? kInteractiveCallTimeoutMs : kSilentCallTimeoutMs);
    const QDBusError error = ErrorOf(reply);
    if (!error.isValid()) {
        return Result(ClockSetResult::Outcome::Set);
    }
    const std::string detail = "timedated: " + OneLineMessage(error).toStdString();
    // This covers NTP being turned on between the Get and the SetTime.
    if (error.name() == kAutomaticSyncError) {
        return Result(ClockSetResult::Outcome::AutomaticSyncOn, detail);
    }
    return Result(IsRefusal(error) ? ClockSetResult::Outcome::NotAllowed : ClockSetResult::Outcome::Failed,
                  detail);
}

}  // namespace quorvel
