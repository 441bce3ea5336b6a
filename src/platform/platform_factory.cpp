/*
 * Builds the platform services the program uses: either the Linux implementations that carry
 * requests out, or a recording backend that only logs them. It also hands out the single-instance
 * guard, the local clock, the language store, the time-server fetch, the clock-change watcher and
 * the local zone. BuildPlatformServices chooses between the two builds. A failed build returns no
 * services, with a reason for the user instead.
 */
#include "platform/platform_factory.h"

#include <unistd.h>

#include <QCoreApplication>

#include "platform/linux/accounts_service_auto_logon.h"
#include "platform/linux/ini_lang_manager_store.h"
#include "platform/linux/linux_clock_sync.h"
#include "platform/linux/linux_launcher.h"
#include "platform/linux/linux_macro_recorder.h"
#include "platform/linux/linux_macro_replayer.h"
#include "platform/linux/linux_power_backend.h"
#include "platform/linux/linux_process_control.h"
#include "platform/linux/linux_system_clock.h"
#include "platform/linux/local_clock.h"
#include "platform/linux/lock_file_single_instance.h"
#include "platform/linux/macro_library_location.h"
#include "platform/linux/network_manager_dial_up.h"
#include "platform/linux/realtime_clock_changes.h"
#include "platform/linux/system_local_zone.h"
#include "platform/linux/time_server_fetch.h"
#include "platform/linux/xdg_autostart.h"
#include "platform/recording/recording_backend.h"

namespace quorvel {
namespace {

PlatformBuild BuildRecording(const std::string& requestLogFile, const RequestLog::Clock& clock)
{
    // An empty file name logs to standard error. If the log file cannot be opened, the build ends
    // with the reason and no services.
    std::shared_ptr<RequestLog> log;
    if (requestLogFile.empty()) {
        log = RequestLog::ToStandardError(clock);
    } else {
        std::string reason;
        log = RequestLog::AppendingToFile(requestLogFile, clock, reason);
        if (!log) {
            return PlatformBuild{std::nullopt,
                                 "cannot append to the request log " + requestLogFile + ": " + reason};
        }
    }
    return PlatformBuild{RecordingBackend(log).Services(), {}};
}

// Requests are carried out where a Linux backend exists. A service without one says so when
// asked, rather than pretend: only a dry run records requests.
PlatformBuild BuildLinux()
{
    // One notice sink is shared by the clock sync, the macro replayer and the dial-up service.
    const NoticeSink notices = StandardErrorNoticeSink();
    PlatformServices services;
    // The power backend fills its own fields of services, from settings read from the environment,
    // before the other services are set.
    LinuxPowerBackend(LinuxPowerSetup::FromEnvironment()).FillServices(services);
    services.launcher = std::make_shared<LinuxLauncher>();
    services.processControl = std::make_shared<LinuxProcessControl>();
    services.langManagerStore = CreateLangManagerStore();
    auto systemClock =
        std::make_shared<LinuxSystemClock>(QDBusConnection::systemBus(), LinuxSystemClock::RealClock());
    services.systemClock = systemClock;
    // Clock sync gets the same system-clock object that is stored in services, not a second one.
    services.clockSync = std::make_shared<LinuxClockSync>(systemClock, notices);
    // The session is read once, so the replayer and the recorder see the same one.
    const MacroSession macroSession = MacroSession::FromEnvironment();
    services.macroReplayer = std::make_shared<LinuxMacroReplayer>(macroSession, notices);
    services.macroRecorder = std::make_shared<LinuxMacroRecorder>(
        MacroRecorderSetup{FindMacroLibrary(QCoreApplication::applicationDirPath()),
                           MacroBlockNames::ForUser(getuid()), macroSession});
    services.dialUp = std::make_shared<NetworkManagerDialUp>(
        NetworkManagerDialUp::Setup{QDBusConnection::systemBus(), {}, notices});
    services.autostart = std::make_shared<XdgAutostart>(XdgAutostart::DefaultFolder());
    services.autoLogon =
        std::make_shared<AccountsServiceAutoLogon>(AccountsServiceAutoLogon::FromEnvironment());
    return PlatformBuild{std::move(services), {}};
}

}  // namespace

PlatformBuild BuildPlatformServices(const PlatformChoice& choice, const RequestLog::Clock& clock)
{
    switch (choice.backend) {
        case PlatformBackend::Recording:
            return BuildRecording(choice.requestLogFile, clock);
        case PlatformBackend::Linux:
            return BuildLinux();
    }
    // Reached only for a value outside the enumeration, which falls back to the Linux build.
    return BuildLinux();
}

std::unique_ptr<SingleInstance> CreateSingleInstance(const QString& dataDir)
{
    // An unset XDG_RUNTIME_DIR arrives as an empty string, and the runtime-folder helper decides
    // what to use in that case.
    return std::make_unique<LockFileSingleInstance>(
        dataDir, RuntimeFolderForSingleInstance(qEnvironmentVariable("XDG_RUNTIME_DIR"), dataDir));
}

LocalClock SystemLocalClock()
{
    // The free function CurrentLocalMoment is wrapped as the clock itself, so each call reads the
    // time anew.
    return CurrentLocalMoment;
}

std::shared_ptr<LangManagerStore> CreateLangManagerStore(const std::string& path)
{
    return std::make_shared<IniLangManagerStore>(path.empty() ? IniLangManagerStore::DefaultPath() : path);
}

TimeServerFetch SystemTimeServerFetch()
{
    return [](const std::string& server) { return FetchServerTime(server); };
}

std::shared_ptr<ClockChanges> CreateClockChanges()
{
    // Each call makes a new watcher, so callers that need a shared one must keep the pointer.
    return std::make_shared<RealtimeClockChanges>();
}

std::shared_ptr<const LocalZone> CreateLocalZone()
{
    return std::make_shared<SystemLocalZone>();
}

}  // namespace quorvel
