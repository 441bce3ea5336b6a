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
#include "app/task_execution.h"
#include "core/settings/settings_store.h"
#include "core/time/time_format.h"
#include "platform/linux/local_clock.h"
#include "platform/linux/realtime_clock_changes.h"
#include "platform/platform_factory.h"
#include "ui/editor/open_task_editor.h"
#include "ui/lang/lang_mgr.h"
#include "ui/main/main_form.h"
#include "ui/modal/main_message_box.h"
#include "ui/modal/modal_host.h"

namespace quorvel {

int RunTrayProgram(const StartUp& startUp)
{
    // Decided before any window or file is touched, so a second copy leaves no trace.
    const std::unique_ptr<SingleInstance> singleInstance = CreateSingleInstance(startUp.dataDir);
    switch (singleInstance->Claim()) {
        case SingleInstance::Role::First:
            break;
        case SingleInstance::Role::Second:
            return 0;
        case SingleInstance::Role::Refused:
            std::fprintf(stderr, "quorvel: %s\n", qPrintable(singleInstance->RefusalReason()));
            return 1;
    }
    RemoveStaleSaveFiles(startUp.dataDir, startUp.startedAt);
    const QString unsafeDataDir = DataDirSafetyWarning(startUp.dataDir);
    if (!unsafeDataDir.isEmpty()) {
        std::fprintf(stderr, "quorvel: %s\n", qPrintable(unsafeDataDir));
    }

    // Dialogs closing while the main window sits in the tray must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvel/quorvel.png")));

    const QString programFolder = QCoreApplication::applicationDirPath();
    SettingsStore settings(QFile::encodeName(startUp.dataDir).toStdString());
    TLangMgr langMgr(DefaultLangMgrConfig(programFolder, startUp.services->langManagerStore));
    ModalHost modal;
    const TimeFormat timeFormat = TimeFormatFromCurrentLocale();
    TaskExecution execution(langMgr, modal, settings, *startUp.services, startUp.dataDir, timeFormat,
                            CurrentLocalMoment);
    MainFormServices services{langMgr,
                              modal,
                              settings,
                              *startUp.services,
                              startUp.dataDir,
                              programFolder,
                              QCoreApplication::applicationFilePath(),
                              [] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                              {},
                              CurrentLocalMoment,
                              timeFormat};
    services.hooks.executeTask = execution.ExecuteTaskHook();
    services.helpFile = HelpPagePath(programFolder);
    services.packageRemoveCommand = PackageRemoveCommand(programFolder);
    services.clockChanges = std::make_shared<RealtimeClockChanges>();
    // New, Edit, a double click in the list and the tray's New Scheduled Task open the editor.
    const TaskEditorServices editorServices{
        langMgr, modal, *startUp.services, startUp.dataDir, timeFormat, CurrentLocalMoment, {}};
    services.hooks.openTaskEditor = [&editorServices](TMainForm& window, TaskEditorMode mode) {
        OpenTaskEditor(window, mode, editorServices);
    };
    TMainForm mainForm(std::move(services));
    execution.Attach(mainForm);

    QObject::connect(singleInstance.get(), &SingleInstance::HandOffReceived, &mainForm,
                     &TMainForm::HandOffReceived);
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
