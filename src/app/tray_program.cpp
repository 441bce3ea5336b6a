/*
 * Builds the tray program's long-lived objects as locals of RunTrayProgram, wires them together
 * through hooks and runs the Qt event loop until the program quits. The many lambdas capture these
 * locals by reference, which holds because every one of them lives until QApplication::exec
 * returns. Order matters: every hook is set on services before it is moved into TMainForm.
 * TaskExecution is attached only once the main window exists. The single-instance request handler
 * is installed before connections are accepted.
 */
#include "app/tray_program.h"

#include <QApplication>
#include <QFile>
#include <QSessionManager>
#include <QSystemTrayIcon>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/data_dir.h"
#include "app/help_page.h"
#include "app/lang_setup.h"
#include "app/package_marker.h"
#include "app/task_command_line.h"
#include "app/task_execution.h"
#include "core/settings/settings_store.h"
#include "core/time/time_format.h"
#include "platform/platform_factory.h"
#include "ui/dialup/ras_dialer_form.h"
#include "ui/editor/open_task_editor.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/modal/lazy_window.h"
#include "ui/modal/main_message_box.h"
#include "ui/modal/modal_host.h"
#include "ui/shutdown/shut_down_form.h"
#include "ui/timesync/adjust_form_opener.h"

namespace quorvel {

int RunTrayProgram(const StartUp& startUp)
{
    SingleInstance& singleInstance = *startUp.singleInstance;
    // Deletes save files left behind in the data folder, judged against the start time.
    RemoveStaleSaveFiles(startUp.dataDir, startUp.startedAt);
    // An empty text means the data folder raised no warning. The same text later goes to stderr
    // and to a message box.
    const QString unsafeDataDir = DataDirSafetyWarning(startUp.dataDir);
    if (!unsafeDataDir.isEmpty()) {
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(unsafeDataDir));
    }

    // Dialogs closing while the main window sits in the tray must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvel/quorvel.png")));

    const QString programFolder = QCoreApplication::applicationDirPath();
    // encodeName gives the file-system encoding of the folder name for the settings store's
    // std::string path.
    SettingsStore settings(QFile::encodeName(startUp.dataDir).toStdString());
    TLangMgr langMgr(DefaultLangMgrConfig(programFolder, startUp.services->langManagerStore));
    ModalHost modal;
    const TimeFormat timeFormat = TimeFormatFromCurrentLocale();
    const LocalClock clock = SystemLocalClock();
    // Made before the main window so its hooks can be handed over now; they do nothing until
    // Attach creates the executor.
    TaskExecution execution(langMgr, modal, settings, *startUp.services, startUp.dataDir, timeFormat, clock);
    // The {} stands in place of the hooks, which the lines below fill one by one.
    MainFormServices services{langMgr,
                              modal,
                              settings,
                              *startUp.services,
                              startUp.dataDir,
                              programFolder,
                              QCoreApplication::applicationFilePath(),
                              [] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                              {},
                              clock,
                              timeFormat};
    services.hooks.executeTask = execution.ExecuteTaskHook();
    services.hooks.runMissedTask = execution.RunMissedTaskHook();
    services.helpFile = HelpPagePath(programFolder);
    services.packageRemoveCommand = PackageRemoveCommand(programFolder);
    services.clockChanges = CreateClockChanges();
    services.pagesOnFirstShow = true;
    // New, Edit, a double click in the list and the tray's New Scheduled Task open the editor.
    TaskEditorServices editorServices{langMgr, modal, *startUp.services, startUp.dataDir, timeFormat,
                                      clock,   {}};
    // Centred on the main window, the editor's owner.
    editorServices.showConnectionWindow = [&execution](QWidget& editor) {
        // Falls back to the editor itself when it has no parent widget.
        QWidget* owner = editor.parentWidget();
        execution.ConnectionForm().ShowOver(owner != nullptr ? owner : &editor);
    };
    editorServices.settings = &settings;
    services.hooks.openTaskEditor = [&editorServices](TMainForm& window, TaskEditorMode mode) {
        OpenTaskEditor(window, mode, editorServices);
    };
    // One auto-shutdown window for the whole run: its count goes on while it is closed.
    // Made when first opened: until then there is no count to keep.
    LazyWindow<TShutDownForm> shutDownForm([&] {
        return std::make_unique<TShutDownForm>(
            ShutDownFormServices{langMgr, modal, *startUp.services->session, clock, timeFormat});
    });
    // Nothing is reset while the window has never been opened, because no count exists yet.
    services.hooks.resetAutoShutdownStatus = [&shutDownForm] {
        if (TShutDownForm* window = shutDownForm.IfMade()) {
            window->ResetStatus();
        }
    };
    services.hooks.openAutoShutdown = [&shutDownForm] { shutDownForm.Get().Open(); };
    // The last argument supplies the current UTC time truncated to whole seconds.
    AdjustFormOpener adjustForms(AdjustFormServices{
        langMgr, modal, settings, *startUp.services->systemClock, SystemTimeServerFetch(), timeFormat,
        [] { return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()); }});
    services.hooks.openAtomicClock = [&adjustForms] { adjustForms.Open(); };
    // services is moved here, so any hook assigned after this line would not reach the window.
    TMainForm mainForm(std::move(services));
    // Needs the finished window: the executor uses its schedule runner and connects to its tray
    // icon.
    execution.Attach(mainForm);

    QObject::connect(&singleInstance, &SingleInstance::HandOffReceived, &mainForm,
                     &TMainForm::HandOffReceived);
    // Installed before AcceptConnections, so the first task request from another process is
    // answered by this handler.
    singleInstance.SetRequestHandler(
        TaskCommandRequestHandler(mainForm.Runner(), langMgr, *startUp.services, timeFormat, clock));
    singleInstance.AcceptConnections();
    // When the session manager asks for data, the window is told that the session is ending.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &mainForm,
                     [&mainForm](QSessionManager&) { mainForm.SessionEnding(); });

    mainForm.ShowAtStart();
    if (!unsafeDataDir.isEmpty()) {
        // Once the event loop runs, so the box stands over the window's first show.
        QTimer::singleShot(0, &mainForm, [&mainForm, &modal, unsafeDataDir] {
            MainMessageBox(modal, mainForm, mainForm).Tell(unsafeDataDir, QMessageBox::Warning);
        });
    }
    return QApplication::exec();
}

}  // namespace quorvel
