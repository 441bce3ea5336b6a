#include "ui/lang/lang_message_catalog.h"

#include <vector>

#include "core/editor/storable_entry.h"
#include "core/executor/postpone.h"
#include "core/executor/reminder_event.h"

namespace quorvel {
namespace {

// One row per key a window's code (or core code on its behalf) asks for. Add the row together with
// the code that asks, then regenerate the shipped files with --write-language-template; a test
// compares the code's literal keys and defaults with this table. Keys that core code takes from
// tables of its own are read from those tables.
constexpr LangMessage kFixedRows[] = {
    // The main window (its message box's buttons included).
    {"TMainForm", "Lasttask", "Last event:"},
    {"TMainForm", "None", "None"},
    {"TMainForm", "PowerTest",
     "To test the power-on capabilities of your computer click [OK] now. The computer will be "
     "powered off, and it will try to automatically power on after 3 minutes."},
    // The Shut Down prompt reads its own section, as it did when it lived apart from the window.
    {"WakeDll", "Message",
     "The computer is about to enter the lowest sleep state that supports wake capability. Click [Cancel] "
     "to power off the computer completely and disable automatic restart."},
    {"TMainForm", "OnClose1", "Quit this program all functions will be disabled!"},
    {"TMainForm", "OnClose2", "Minimize to system tray?"},
    {"TMainForm", "Button1Caption", "OK"},
    {"TMainForm", "Button2Caption", "Cancel"},
    // The task list and the tray hint, built by the schedule for the main window.
    {"TMainForm", "Upcoming", "Upcoming event:"},
    {"TMainForm", "Wait", "Waiting"},
    {"TMainForm", "Pass", "Passed"},
    {"TMainForm", "NoTitle", "No title"},
    {"TMainForm", "EveryDay", "Daily"},
    {"TMainForm", "EveryMonth", "Monthly"},
    {"TMainForm", "EveryYear", "Annually"},
    {"TMainForm", "Unspecified", "Unspecified"},
    {"TMainForm", "Jan", "Jan"},
    {"TMainForm", "Feb", "Feb"},
    {"TMainForm", "Mar", "Mar"},
    {"TMainForm", "Apr", "Apr"},
    {"TMainForm", "May", "May"},
    {"TMainForm", "Jun", "Jun"},
    {"TMainForm", "Jul", "Jul"},
    {"TMainForm", "Aug", "Aug"},
    {"TMainForm", "Sep", "Sep"},
    {"TMainForm", "Oct", "Oct"},
    {"TMainForm", "Nov", "Nov"},
    {"TMainForm", "Dec", "Dec"},
    {"TMainForm", "Mon", "Mon"},
    {"TMainForm", "Tues", "Tues"},
    {"TMainForm", "Wed", "Wed"},
    {"TMainForm", "Thurs", "Thurs"},
    {"TMainForm", "Fri", "Fri"},
    {"TMainForm", "Sat", "Sat"},
    {"TMainForm", "Sun", "Sun"},
    {"TMainForm", "NoTask", "No Task."},
    {"TMainForm", "TaskFileUnreadable",
     "The scheduled tasks could not be read, so none of them is shown or carried out. The task file is "
     "left as it is."},
    // The task list commands and Tools, Uninstall.
    {"TMainForm", "DelBtnClick", "Confirm delete?"},
    {"TMainForm", "DelALLBtnClick", "Confirm delete all?"},
    {"TMainForm", "TaskFileNotSaved",
     "The change could not be saved, so the scheduled tasks are left as they were."},
    {"TMainForm", "Uninstall",
     "Remove Quorvel from this computer? Your scheduled tasks and settings are kept."},
    {"TMainForm", "UninstallAsAdministrator",
     "Quorvel was installed for all users, so only an administrator can remove it. Run this command in "
     "a terminal: sudo %s"},
    {"TMainForm", "UninstallWithPackageManager",
     "Quorvel was installed with the package manager, which removes it too. Run this command in a "
     "terminal: sudo %s"},
    // Tools, Power Management on a desktop without a power settings program we know of, and the
    // tool tip of menu items whose tools this version does not have yet.
    {"TMainForm", "NoPowerSettings",
     "This desktop has no power settings program that Quorvel knows of, so none could be opened."},
    // After a task carried out late (it fell due while the computer slept), in the hint and list.
    {"TMainForm", "RanLate", " (ran late)"},
    {"TMainForm", "NotYetAvailable", "Not available yet: this version of Quorvel does not have this tool."},
    // Tools, Export Tasks File and Import Tasks File.
    {"TMainForm", "TskExist", "The file exists! Do you want to rewrite it?"},
    {"TMainForm", "Import", "Confirm import?"},
    {"TMainForm", "WriteFailed", "Unable to write to %s"},
    {"TMainForm", "ImportFailed",
     "The tasks file could not be imported, so the scheduled tasks are left as they were."},

    // The Options page: the password set-up offer, starting at logon and the automatic logon.
    {"TMainForm", "SetPWord", "You have not set up the lock password! Do you want to set up now? "},
    {"TMainForm", "AutostartFailed", "Quorvel could not change whether it starts when you log on: %s"},
    {"TMainForm", "LogOnVista",
     "Changing the automatic logon needs an administrator, and this user may not do it. Ask an "
     "administrator of this computer to change it, or to allow you to."},
    {"TMainForm", "AutoLogonNotChanged",
     "The automatic logon could not be changed; the page shows what the login manager will do."},
    {"TMainForm", "NoLoginManager",
     "No graphical login manager was found on this computer, so there is no automatic logon to set."},
    {"TMainForm", "OtherLoginManager",
     "This computer logs on through %s, whose automatic logon Quorvel cannot change. Its own settings do "
     "that."},
    {"TMainForm", "NoLoginManagerFile",
     "The settings file of %s was not found, so Quorvel cannot change its automatic logon."},
    {"TMainForm", "NoAccountService",
     "The system's account service (AccountsService) is not installed, so Quorvel cannot change the "
     "automatic logon."},

    // The settings-password prompt.
    {"TLockForm", "Err1", "Password is wrong!"},
    {"TLockForm", "Button1Caption", "OK"},

    // The Lock Password dialog.
    {"TSetPWForm", "Err1", "The old password is wrong!"},
    {"TSetPWForm", "Err2", "The two passwords are inconsistent!"},
    {"TSetPWForm", "Err3", "Confirm change this password?"},
    {"TSetPWForm", "Unstorable", "This password cannot be stored. Please choose another one."},
    {"TSetPWForm", "Button1Caption", "OK"},
    {"TSetPWForm", "Button2Caption", "Cancel"},

    // The reminder's lines, built by the executor for the reminder window.
    {"TReminder", "Title", "Task Title: "},
    {"TReminder", "Param", "Parameter:"},
    {"TReminder", "Wait", "Notice! The following scheduled task waiting for confirm!"},
    // The tray hint while a reminder counts out of sight: its event line and the seconds left.
    {"TReminder", "HiddenCount", "%s in %d secs."},
    // A power or session action whose time passed while the computer slept: when it was due.
    {"TReminder", "Missed", "This scheduled task was missed. It was due:"},
    {"TReminder", "Button1Caption", "OK"},
    {"TReminder", "Button2Caption", "Cancel"},

    // The task editor (its message box's buttons included).
    {"TTaskForm", "NewTask", "New Scheduled Task"},
    {"TTaskForm", "EditTask", "Edit Scheduled Task"},
    {"TTaskForm", "NonCheck", "You have not chosen anything! Do you want to continue? "},
    {"TTaskForm", "Button1Caption", "OK"},
    {"TTaskForm", "Button2Caption", "Cancel"},
    {"TTaskForm", "Message1", "Hurry, time is up!"},
    {"TTaskForm", "Message2", "Go to bed."},
    {"TTaskForm", "Message3", "Please take a rest."},
    {"TTaskForm", "DontShutDown",
     "Entering the shut-down state your system will be unable to power on automatically. Do you want to "
     "enter the deepest sleep state? "},
    {"TTaskForm", "NonWake", "Your hardware does not support this function."},
    {"TTaskForm", "Sound", "Sound files"},
    {"TTaskForm", "Programs", "Programs"},
    {"TTaskForm", "WriteFailed", "Unable to write to %s"},
    {"TTaskForm", "CountdownRange", "The count-down takes whole seconds from 0 to 86400 (one day)."},
    {"TTaskForm", "CountdownReadAsMax",
     "The stored count-down was longer than 86400 seconds (one day) and counts from 86400."},
    {"TTaskForm", "TimeRefused", "\"%s\" is not a time of day. Type a time such as %s."},
    {"TTaskForm", "NameUnstorable",
     "\"%s\" holds \"*\" or a line break, which a task cannot store. Choose a file whose name has neither."},

    // Tools, Auto Shutdown.
    {"TShutDownForm", "Message1", "The feature of auto-shutdown is enabled!"},
    {"TShutDownForm", "Message2", "The feature of auto-shutdown is disabled!"},
    {"TShutDownForm", "Message3", "The system will be closed at"},
    {"TShutDownForm", "Message4", "The system will be closed in"},
    {"TShutDownForm", "ShutWarn", "Your system will be shuted down in 60 seconds. Confirm?"},
    {"TShutDownForm", "CountNotNumber",
     "\"%s\" is not a number of minutes. Type a whole number from 0 to %d."},
    {"TShutDownForm", "Button1Caption", "OK"},

    // Tools, Atomic Clock.
    {"TAdjustForm", "Err1", "Connects the server failed, please try again at later."},
    {"TAdjustForm", "Err2", "Server time error, please try again!"},
    {"TAdjustForm", "AutomaticTimeOn",
     "The clock was not set: this computer sets its clock from the network by itself. To set it from "
     "here, turn automatic time off in the system's date and time settings first."},
    {"TAdjustForm", "ClockNotAllowed",
     "The clock was not set: changing it needs an administrator's permission, which was not given."},
    {"TAdjustForm", "ClockNotSet", "The clock was not set: %s"},
    {"TAdjustForm", "Button1Caption", "OK"},

    // The connection window (its message box's buttons included).
    {"TRasDialerForm", "NoPhonebook",
     "NetworkManager is not running or cannot be reached, so there are no connections to choose from."},
    {"TRasDialerForm", "NoConnectionEditor",
     "No connection editor is installed. Install nm-connection-editor (package network-manager-gnome), or "
     "add the connection in the network settings of your desktop."},
    {"TRasDialerForm", "Button1Caption", "OK"},
    {"TRasDialerForm", "Button2Caption", "Cancel"},

    // The program chooser.
    {"TProgramForm", "Programs", "Programs"},
    {"TProgramForm", "NotFound", "The program %s was not found or cannot be run. Keep it anyway?"},
    {"TProgramForm", "NotStarted", "The program %s could not be started."},
    {"TProgramForm", "Button1Caption", "OK"},
    {"TProgramForm", "Button2Caption", "Cancel"},
    {"TMacroForm", "CTRLESC", "Notice: Press CTRL+ESC to stop!"},
    {"TMacroForm", "McoExist", "The macro file exists! Do you want to rewrite it?"},
    {"TMacroForm", "McoUnreadable", "The macro file %s cannot be read."},
    {"TMacroForm", "McoNotWritten", "The macro file %s cannot be written: %s"},
    {"TMacroForm", "NeedsX11",
     "Recording a keyboard/mouse macro needs an X11 session: on this desktop the input of other programs "
     "cannot be watched."},
    {"TMacroForm", "NoX11Replay", "Replaying a keyboard/mouse macro needs an X11 display."},
    {"TMacroForm", "WaylandReach",
     "On this Wayland desktop the macro reaches only the windows of X11 programs."},
    {"TMacroForm", "Programs", "Programs"},
    {"TMacroForm", "Button1Caption", "OK"},
    {"TMacroForm", "Button2Caption", "Cancel"},
};

std::vector<LangMessage> BuildCatalog()
{
    std::vector<LangMessage> rows(std::begin(kFixedRows), std::end(kFixedRows));
    // What the editor's and the program chooser's text fields say when they change an entry.
    for (const char* section : {"TTaskForm", "TProgramForm"}) {
        for (const EntryNote& note : {kSeparatorLeftOutNote, kLineBreakAsBlankNote}) {
            rows.push_back({section, note.key, note.defaultText});
        }
    }
    for (const ReminderEvent event : kAllReminderEvents) {
        rows.push_back({"TReminder", ReminderEventKeyword(event), ReminderEventDefaultText(event)});
    }
    for (const PostponeItem& item : kPostponeItems) {
        rows.push_back({"TReminder", item.labelKey, item.labelDefault});
    }
    return rows;
}

}  // namespace

std::span<const LangMessage> LangMessageCatalog()
{
    static const std::vector<LangMessage> catalog = BuildCatalog();
    return catalog;
}

}  // namespace quorvel
