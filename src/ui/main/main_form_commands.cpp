// The main window's commands: menu items, the tray menu, the task list's tool bar and menu, and
// the window menu. Commands of other windows only open those windows.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <memory>
#include <optional>

#include "core/editor/edited_line.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/platform_services.h"
#include "ui/about/about_box.h"
#include "ui/main/main_form.h"
#include "ui/main/task_file_transfer.h"
#include "ui/main/task_list_view.h"
#include "ui/modal/main_message_box.h"
#include "ui/modal/modal_host.h"
#include "ui/schedule/schedule_runner.h"
#include "ui/tray/tray_icon.h"

namespace quorvel {

namespace {

// The uninstall script's file name, looked up beside the executable by UninstallScript; without a
// package remove command, Tools, Uninstall is enabled only while that file exists and is
// executable.
constexpr const char* kUninstallScript = "quorvel-uninstall";
// The help page's file name. It is used in the program folder only when the helpFile service is
// empty.
constexpr const char* kHelpPage = "quorvel.html";

// Turns a path into the file system's 8-bit encoding with QFile::encodeName, because the launcher
// takes std::string paths.
std::string Encoded(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

}  // namespace

// Called from BuildWindow, before the pages may exist. It wires only the menus and tray items,
// which MainMenus makes at once; the tool bar and list are wired later by ConnectPageCommands.
void TMainForm::ConnectCommands()
{
    const MainMenus& menus = *m_menus;
    // Each index below kPowerCommandCount is cast to a command. The File menu item and the tray
    // item for that command then run the same RunPowerCommand call.
    for (std::size_t i = 0; i < kPowerCommandCount; ++i) {
        const auto command = PowerCommand(i);
        for (QAction* item : {menus.FilePower(command), menus.TrayPower(command)}) {
            // The command is captured by value, so each lambda keeps its own command after the
            // loop moves on.
            connect(item, &QAction::triggered, this, [this, command] { RunPowerCommand(command); });
        }
    }
    for (QAction* item : {menus.powerManagement, menus.trayPowerManagement}) {
        connect(item, &QAction::triggered, this, &TMainForm::ShowPowerOptions);
    }
    // An item enabled once its tool is there stops saying it is not.
    for (QAction* item : menus.NotYetItems()) {
        connect(item, &QAction::enabledChanged, this, &TMainForm::ApplyNotYetHints);
    }
    for (QAction* item : {menus.autoShutdown, menus.trayAutoShutdown}) {
        connect(item, &QAction::triggered, this, [this] { RunHook(m_services.hooks.openAutoShutdown); });
    }
    for (QAction* item : {menus.atomicClock, menus.trayAtomicClock}) {
        connect(item, &QAction::triggered, this, [this] { RunHook(m_services.hooks.openAtomicClock); });
    }
    // Shared so that both lambdas hold the same TaskFileTransfer, which lives as long as either
    // connection does. Its callback rebuilds the schedule, for example after an import.
    const auto taskFiles =
        std::make_shared<TaskFileTransfer>(*this, *this, m_services.modal, m_services.dataDir,
                                           m_services.chooseTaskFile, [this] { RebuildSchedule(); });
    connect(menus.exportTasks, &QAction::triggered, this, [taskFiles] { taskFiles->Export(); });
    connect(menus.importTasks, &QAction::triggered, this, [taskFiles] { taskFiles->Import(); });
    connect(menus.exit, &QAction::triggered, this, &TMainForm::Exit1Click);
    connect(menus.uninstall, &QAction::triggered, this, &TMainForm::Uninstall1Click);
    connect(menus.contents, &QAction::triggered, this, &TMainForm::Contents1Click);
    connect(menus.trayHelp, &QAction::triggered, this, &TMainForm::Contents1Click);
    connect(menus.about, &QAction::triggered, this, &TMainForm::About1Click);
    connect(menus.trayAbout, &QAction::triggered, this, &TMainForm::About1Click);

    // Main Window and Show Task List both return to the tasks page; only Advanced Options opens on
    // the Options page. The tray icon's default action triggers trayMainWindow, so it comes here
    // too.
    connect(menus.trayMainWindow, &QAction::triggered, this, [this] { BringBack(Page::ScheduledTasks); });
    connect(menus.trayShowTaskList, &QAction::triggered, this, [this] { BringBack(Page::ScheduledTasks); });
    connect(menus.trayAdvancedOptions, &QAction::triggered, this, [this] { BringBack(Page::Options); });
    connect(menus.trayNewTask, &QAction::triggered, this, &TMainForm::TrayNewTaskClick);
    connect(menus.trayExit, &QAction::triggered, this, &TMainForm::TrayExitClick);

    connect(menus.listNew, &QAction::triggered, this, &TMainForm::NewTaskClick);
    connect(menus.listEdit, &QAction::triggered, this, &TMainForm::EditTaskClick);
    connect(menus.listDelete, &QAction::triggered, this, &TMainForm::DelBtnClick);
    connect(menus.listDeleteAll, &QAction::triggered, this, &TMainForm::DelALLBtnClick);
    // The Delete key in the list deletes the current task, after the same question; the list's
    // menu shows the key beside its item.
    menus.listDelete->setShortcut(QKeySequence::Delete);
    // A widget shortcut fires only while a widget holding the action has focus. BuildPages adds
    // the list menu's actions to the task list, so Delete pressed elsewhere deletes nothing.
    menus.listDelete->setShortcutContext(Qt::WidgetShortcut);

    connect(menus.windowMinimize, &QAction::triggered, this, [this] { showMinimized(); });
    connect(menus.windowMaximizeRestore, &QAction::triggered, this, &TMainForm::MaximizeRestore);
    connect(menus.windowClose, &QAction::triggered, this, [this] { close(); });
    // Where the window manager leaves Alt+Space to the window, it opens our window menu.
    auto* windowMenuKey = new QAction(this);
    // The action is added to the window itself, so the key works wherever the focus is inside it.
    windowMenuKey->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Space));
    addAction(windowMenuKey);
    connect(windowMenuKey, &QAction::triggered, menus.WindowMenuButton(), &QToolButton::showMenu);

    // At this point the tool bar actions may still be null; UpdateCommandStates skips them, and
    // MakePages calls it again once they exist.
    UpdateCommandStates();
}

// Called from BuildPages once the tool bar and the list exist. The tool buttons run the same
// handlers as the list menu's items. A double click edits the current row, or does nothing when
// there is none.
void TMainForm::ConnectPageCommands()
{
    connect(m_newBtn, &QAction::triggered, this, &TMainForm::NewTaskClick);
    connect(m_editBtn, &QAction::triggered, this, &TMainForm::EditTaskClick);
    connect(m_delBtn, &QAction::triggered, this, &TMainForm::DelBtnClick);
    connect(m_delAllBtn, &QAction::triggered, this, &TMainForm::DelALLBtnClick);
    connect(m_taskList, &QAbstractItemView::doubleClicked, this, [this] { EditTaskClick(); });
}

void TMainForm::UpdateCommandStates()
{
    // The tool bar's buttons are null until the pages are made.
    for (QAction* item : {m_newBtn, m_menus->listNew, m_menus->trayNewTask}) {
        if (item != nullptr) {
            // New is offered exactly when an openTaskEditor hook was given.
            item->setEnabled(bool(m_services.hooks.openTaskEditor));
        }
    }
    for (QAction* item : {m_menus->autoShutdown, m_menus->trayAutoShutdown}) {
        item->setEnabled(bool(m_services.hooks.openAutoShutdown));
    }
    for (QAction* item : {m_menus->atomicClock, m_menus->trayAtomicClock}) {
        item->setEnabled(bool(m_services.hooks.openAtomicClock));
    }
    UpdateTaskCommandStates();
    const QFileInfo script(UninstallScript());
    // With a package remove command the item only shows instructions, so it stays enabled even
    // without a script.
    m_menus->uninstall->setEnabled(!m_services.packageRemoveCommand.isEmpty() ||
                                   (script.isFile() && script.isExecutable()));
}

// Edit needs both a task and the editor hook. Delete and Clear need only a task.
void TMainForm::UpdateTaskCommandStates()
{
    // Commands on tasks are offered only while there is a task for them to work on.
    const bool tasks = Schedule().HasTasks();
    for (QAction* item : {m_editBtn, m_menus->listEdit}) {
        if (item != nullptr) {
            item->setEnabled(tasks && bool(m_services.hooks.openTaskEditor));
        }
    }
    for (QAction* item : {m_delBtn, m_delAllBtn, m_menus->listDelete, m_menus->listDeleteAll}) {
        if (item != nullptr) {
            item->setEnabled(tasks);
        }
    }
}

void TMainForm::RunPowerCommand(PowerCommand command)
{
    const PlatformServices& platform = m_services.platform;
    // Shut down, stand by and hibernate go through the form's wake-aware methods; the other
    // commands call the platform service directly. A value outside these cases does nothing.
    switch (command) {
        case PowerCommand::ShutDown:
            ShutDownForWake();
            break;
        case PowerCommand::Restart:
            platform.session->RestartSystem();
            break;
        case PowerCommand::LogOff:
            platform.session->LogOffSession();
            break;
        // Immediate, and with the shutdown privilege enabled first, so they never depend on an
        // earlier operation having enabled it.
        case PowerCommand::StandBy:
            SleepForWake(false);
            break;
        case PowerCommand::Hibernate:
            SleepForWake(true);
            break;
        case PowerCommand::LockDesktop:
            platform.desktopLock->LockDesktop();
            break;
        case PowerCommand::CloseMonitor:
            platform.monitorPower->TurnMonitorOff();
            break;
    }
}

void TMainForm::ShowPowerOptions()
{
    // A false return means no power settings program was opened, and the user is told so.
    if (!m_services.platform.powerOptions->OpenPowerOptions()) {
        MainMessageBox(m_services.modal, *this, *this)
            .Tell(LangStr(QStringLiteral("NoPowerSettings"),
                          QStringLiteral("This desktop has no power settings program that Quorvel knows "
                                         "of, so none could be opened.")));
    }
}

void TMainForm::MaximizeRestore()
{
    if (isMaximized()) {
        showNormal();
    } else {
        showMaximized();
    }
}

int TMainForm::CurrentRow() const
{
    // The runner owns the list's rows; the header gives the -1 meaning.
    return m_runner->CurrentRow();
}

void TMainForm::OpenTaskEditor(TaskEditorMode mode)
{
    // A missing hook makes the command a no-op. UpdateCommandStates also keeps its items disabled.
    if (m_services.hooks.openTaskEditor) {
        m_services.hooks.openTaskEditor(*this, mode);
    }
}

void TMainForm::NewTaskClick()
{
    OpenTaskEditor(TaskEditorMode::New);
}

void TMainForm::EditTaskClick()
{
    // For example, a double click while the list shows only "No Task." gives -1, and nothing
    // opens.
    if (CurrentRow() < 0) {
        return;
    }
    OpenTaskEditor(TaskEditorMode::Edit);
}

void TMainForm::TrayNewTaskClick()
{
    // Cleared first because ShowLockPrompt sets the flag only when the prompt runs. A refusal left
    // over from an earlier prompt would otherwise block the editor even with the password
    // protection off.
    m_accessDenied = false;
    if (m_services.settings.IsOn(settings::kProtectWithPassword)) {
        ShowLockPrompt();
    }
    if (!m_accessDenied) {
        OpenTaskEditor(TaskEditorMode::New);
    }
}

void TMainForm::DelBtnClick()
{
    const int row = CurrentRow();
    const Scheduler& schedule = Schedule();
    // Guards against a row beyond the schedule: with three task lines, row 3 is rejected.
    if (row < 0 || std::size_t(row) >= schedule.TaskLines().size()) {
        return;
    }
    // Known by its line, not its row: a task that fires while the question is open rebuilds and
    // reorders the list, and the row would then name another task.
    const std::optional<std::string> chosen = schedule.TaskLines()[std::size_t(row)];
    if (!MainMessageBox(m_services.modal, *this, *this)
             .Ask(LangStr(QStringLiteral("DelBtnClick"), QStringLiteral("Confirm delete?")))) {
        return;
    }
    // A fresh copy taken after the question, since the schedule may have been rebuilt while the
    // box was open.
    std::vector<std::string> lines = schedule.TaskLines();
    // Finds the remembered line in the current list. If the task moved from row 1 to row 0
    // meanwhile, at is 0 and that line is erased.
    const std::optional<std::size_t> at = FindEditedLine(lines, chosen);
    if (!at) {
        return;  // gone already
    }
    lines.erase(lines.begin() + std::ptrdiff_t(*at));
    SaveAndRebuild(lines);
}

void TMainForm::DelALLBtnClick()
{
    if (!Schedule().HasTasks()) {
        return;
    }
    if (!MainMessageBox(m_services.modal, *this, *this)
             .Ask(LangStr(QStringLiteral("DelALLBtnClick"), QStringLiteral("Confirm delete all?")))) {
        return;
    }
    // An empty list is saved as an empty task file, then the schedule is rebuilt from it.
    SaveAndRebuild({});
}

void TMainForm::SaveAndRebuild(const std::vector<std::string>& taskLines)
{
    // Only a successful save is followed by RebuildSchedule, which shows the new task lines.
    const TaskFileSaveResult saved = m_runner->SaveTaskLines(taskLines);
    if (!saved.ok()) {
        // The file is written whole or not at all, so the list as shown is still the truth.
        Tell(LangStr(QStringLiteral("TaskFileNotSaved"),
                     QStringLiteral("The change could not be saved, so the scheduled tasks are left as "
                                    "they were.")) +
             QStringLiteral("\n\n") + QString::fromLocal8Bit(saved.error));
        return;
    }
    RebuildSchedule();
}

void TMainForm::Contents1Click()
{
    // A configured help file wins. Otherwise the page is looked for in the program folder.
    const QString page = m_services.helpFile.isEmpty()
                             ? QDir(m_services.programFolder).filePath(QString::fromLatin1(kHelpPage))
                             : m_services.helpFile;
    m_services.platform.launcher->ShellOpen(Encoded(page));
}

void TMainForm::About1Click()
{
    // The box lives on the stack and is destroyed when the modal run returns.
    TAboutBox about(this, LangMgr());
    m_services.modal.RunDialog(about);
}

QString TMainForm::UninstallScript() const
{
    // For example, an executable at /opt/quorvel/bin/quorvel gives
    // /opt/quorvel/bin/quorvel-uninstall.
    return QFileInfo(m_services.executablePath).dir().filePath(QString::fromLatin1(kUninstallScript));
}

void TMainForm::Uninstall1Click()
{
    const QString script = UninstallScript();
    // The script runs without a terminal and cannot ask; a slip of the mouse must not remove the
    // program.
    const MainMessageBox box(m_services.modal, *this, *this);
    // Nothing is run in this case; the user only gets the command to type.
    if (!m_services.packageRemoveCommand.isEmpty()) {
        // The package manager owns the files; a script removing them would leave it confused.
        box.Tell(LangFmt(QStringLiteral("UninstallWithPackageManager"),
                         QStringLiteral("Quorvel was installed with the package manager, which removes it "
                                        "too. Run this command in a terminal: sudo %s"),
                         {m_services.packageRemoveCommand}));
        return;
    }
    if (!box.Ask(LangStr(QStringLiteral("Uninstall"),
                         QStringLiteral("Remove Quorvel from this computer? Your scheduled tasks and "
                                        "settings are kept.")))) {
        return;
    }
    // Checks the directory that holds the script, not the script itself.
    if (!QFileInfo(QFileInfo(script).path()).isWritable()) {
        // Installed for every user: the script would fail unseen after the program had ended.
        box.Tell(LangFmt(QStringLiteral("UninstallAsAdministrator"),
                         QStringLiteral("Quorvel was installed for all users, so only an administrator "
                                        "can remove it. Run this command in a terminal: sudo %s"),
                         {script}),
                 QMessageBox::Warning);
        return;
    }
    // The script starts with no arguments, and the program ends at once through EndProcess while
    // the script runs on.
    m_services.platform.launcher->StartProgram(Encoded(script), "");
    EndProcess();
}

}  // namespace quorvel
