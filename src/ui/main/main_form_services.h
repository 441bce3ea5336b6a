#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/tasks/task_record.h"
#include "core/time/time_format.h"
#include "platform/auto_logon.h"
#include "platform/clock_changes.h"
#include "platform/platform_factory.h"
#include "ui/main/task_file_box.h"

class TLangMgr;

namespace quorvel {

class ModalHost;
class SettingsStore;
class TMainForm;
struct PlatformServices;

enum class TaskEditorMode { New, Edit };

// Whether a notification area host is there at this moment. Desktops start and stop one while we
// run, so it is asked each time the window would go to the tray.
using TrayHostPresent = std::function<bool()>;
inline TrayHostPresent FixedTrayHost(bool present)
{
    return [present] { return present; };
}

// Steps of the window's life that windows and wiring of later parts fill in; empty ones do nothing.
struct MainFormHooks {
    // Carries out the task at a 1-based position of the schedule (the executor's part of dodo).
    std::function<void(std::size_t position)> executeTask;
    std::function<void()> resetAutoShutdownStatus;
    // Tools' and the tray's Auto Shutdown and Atomic Clock; empty ones leave their items disabled.
    std::function<void()> openAutoShutdown;
    std::function<void()> openAtomicClock;
    // Puts the language drop-down and the Set Password button beside their check boxes.
    std::function<void()> placeOptionCompanions;
    // Ends the process; by default the event loop's quit.
    std::function<void()> endProcess;
    // Opens the task editor modally on the main window (Edit: on the current row). Empty until the
    // editor exists; New and Edit then stay disabled.
    std::function<void(TMainForm& window, TaskEditorMode mode)> openTaskEditor;
    // Carries out a task whose occurrence `due` passed unseen (the executor's part of a catch-up).
    std::function<void(const TaskRecord& record, const LocalMoment& due)> runMissedTask;
};

// Milliseconds of a clock that runs only while the machine does: it stands still during sleep
// and is not moved when the wall clock is set.
using MonotonicClock = std::function<std::int64_t()>;
inline std::int64_t SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Everything the main window works with, handed in by the app.
struct MainFormServices {
    TLangMgr& langMgr;
    const ModalHost& modal;
    const SettingsStore& settings;
    const PlatformServices& platform;
    QString dataDir;
    QString programFolder;
    QString executablePath;
    // Where there is no notification area host, the window minimises to the taskbar instead.
    TrayHostPresent trayHostPresent = FixedTrayHost(true);
    MainFormHooks hooks;
    // Where the scheduler takes the current moment from.
    LocalClock clock = SystemLocalClock();
    // The user's time and date formats: task times are read and the clock is watched in them.
    TimeFormat timeFormat = TimeFormatFromCurrentLocale();
    // The help page Help, Contents opens; empty: quorvel.html in the program's folder.
    QString helpFile = {};
    // Installed by a distribution package: the command that removes it, which Tools, Uninstall
    // then names instead of running a script. Empty otherwise.
    QString packageRemoveCommand = {};
    // The file boxes of Tools, Export and Import Tasks File; empty: the real ones.
    TaskFileBox chooseTaskFile = {};
    // Reports clock settings and zone changes as they happen; none: only midnight is watched for.
    std::shared_ptr<ClockChanges> clockChanges = {};
    // The zone the clock's local moments are in, for dating what passed while nobody looked.
    std::shared_ptr<const LocalZone> localZone = CreateLocalZone();
    MonotonicClock monotonicMs = SteadyMilliseconds;
    // A window that starts hidden in the tray makes its pages only when first shown: most days
    // nobody opens it, and its controls, pictures and fonts would cost memory all day.
    bool pagesOnFirstShow = false;
};

// What the options controls will show, read at start-up before those controls exist.
struct StartupOptions {
    bool runAtStartup = false;
    bool runMinimized = false;
    bool lockDesktopWhileRunning = false;
    bool protectSettings = false;
    bool passwordSet = false;
    bool autoLogonEnabled = false;
    QString autoLogonUserName;
    QString autoLogonPassword;
    AutoLogonSupport autoLogonSupport = AutoLogonSupport::Available;
    QString displayManager;
};

}  // namespace quorvel
