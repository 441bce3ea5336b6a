/*
 * Supplies one factory per window for building the language template. Each factory builds its
 * window with the TLangMgr it is given. Every factory that needs services copies one shared
 * TemplateServices, so its temporary folder, settings, modal host and recording backend stay alive
 * as long as any such factory does. The inputs are inert: no tasks, a dialer that never connects,
 * fixed clocks, and modal boxes answered at once. Building a window therefore neither waits for
 * the user nor touches the user's data folder.
 */
#include "app/lang_template_windows.h"

#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "core/settings/settings_store.h"
#include "core/time/time_format.h"
#include "platform/recording/recording_backend.h"
#include "ui/about/about_box.h"
#include "ui/dialup/ras_dialer_form.h"
#include "ui/editor/program_form.h"
#include "ui/editor/task_form.h"
#include "ui/executor/action_runner.h"
#include "ui/executor/connection_dialer.h"
#include "ui/lock/lock_form.h"
#include "ui/lock/set_pw_form.h"
#include "ui/macro/macro_form.h"
#include "ui/main/main_form.h"
#include "ui/message/message_form.h"
#include "ui/modal/modal_host.h"
#include "ui/reminder/reminder_form.h"
#include "ui/schedule/empty_task_list.h"
#include "ui/shutdown/shut_down_form.h"
#include "ui/timesync/adjust_form.h"

namespace quorvel {
namespace {

// Reports no automatic connection and does nothing when asked to dial, so ActionRunner can be
// built without a real dial-up link.
class NoDialer final : public ConnectionDialer {
public:
    bool AutoConnect() const override { return false; }
    void DialConnection() override {}
};

// Inert services for windows that are only built to be read: settings in a folder of their own,
// every platform request recorded in memory, every modal box answered at once.
struct TemplateServices {
    // Members are built in declaration order, so dataDir exists before settings reads its path,
    // and backend exists before platform takes its services.
    TemplateServices()
        : settings(QFile::encodeName(dataDir.path()).toStdString()),
          backend(std::make_shared<RequestLog>([] { return LocalMoment{}; })),
          platform(backend.Services())
    {
        // Every message box returns Cancel and every dialog returns Rejected without being shown,
        // so a window that asks something while it is built does not wait.
        modal.SetBoxHook([](QMessageBox&) { return int(QMessageBox::Cancel); });
        modal.SetDialogHook([](QDialog&) { return int(QDialog::Rejected); });
    }

    // QTemporaryDir removes its folder when it is destroyed, that is, when the last factory
    // holding `env` goes away.
    QTemporaryDir dataDir;
    SettingsStore settings;
    ModalHost modal;
    RecordingBackend backend;
    PlatformServices platform;
    NoDialer dialer;
    // A default member initializer; it can use platform, dialer and dataDir because they are
    // declared above it.
    ActionRunner actions{platform, dialer, dataDir.path()};
    // A fixed format rather than TimeFormatFromCurrentLocale, so the windows' times do not follow
    // the building machine's locale.
    TimeFormat format{"%H:%M:%S", "%H:%M", "%A %d/%m/%Y", "%d/%m/%Y"};
    EmptyTaskList noTasks;
    // Handed by reference to TLockForm, so every lock window built from these factories shares
    // this one flag.
    bool accessDenied = false;
};

}  // namespace

// One factory per window. A new window gets a line here; its code's message keys go into
// src/ui/lang/lang_message_catalog.cpp.
std::vector<LangTemplateWindowFactory> LanguageTemplateWindows()
{
    // Factories that need services copy this pointer; those that need only the language manager
    // capture nothing.
    const auto env = std::make_shared<TemplateServices>();
    std::vector<LangTemplateWindowFactory> windows;
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        // The main form gets the temporary folder as its data folder, so anything it reads or
        // writes there is scratch.
        MainFormServices services{langMgr,       env->modal,          env->settings,
                                  env->platform, env->dataDir.path(), QString(),
                                  QString(),     FixedTrayHost(true), {}};
        return std::make_unique<TMainForm>(std::move(services));
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        // The password check answers false for any entry.
        return std::make_unique<TLockForm>(
            nullptr, langMgr, env->modal, [](const QString&) { return false; }, env->accessDenied);
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        // No password stored, so the old-password row is hidden; its texts are there all the same.
        return std::make_unique<TSetPWForm>(nullptr, langMgr, env->modal, env->settings);
    });
    windows.push_back([](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        return std::make_unique<TMessageForm>(langMgr);
    });
    windows.push_back([](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        return std::make_unique<TAboutBox>(nullptr, langMgr);
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        // Counting, so the notice shows its counting text; a reminder that waits shows the
        // catalogue's "Wait" text instead.
        ExecutorContext context{langMgr,
                                env->modal,
                                env->actions,
                                env->noTasks,
                                env->dataDir.path(),
                                env->format,
                                [] { return LocalMoment{}; },
                                {}};
        // A shut-down event with three empty texts; the comment above explains which text the
        // notice shows.
        return std::make_unique<TReminder>(ReminderRequest{ReminderEvent::ShutDown, "", "", "", 10},
                                           std::move(context));
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        // A new task, so the window shows its New title and no task's texts.
        return std::make_unique<TTaskForm>(
            nullptr, TaskEditorMode::New,
            TaskEditorServices{langMgr,
                               env->modal,
                               env->platform,
                               env->dataDir.path(),
                               env->format,
                               [] {
                                   // A fixed moment instead of the clock, so anything the form
                                   // derives from "now" is the same on every run.
                                   return LocalMoment{Date{2000, 1, 1}, TimeOfDay{}, 0};
                               },
                               {}},
            env->noTasks);
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        // The launcher comes from the recording backend, so anything this form starts is only
        // recorded.
        return std::make_unique<TProgramForm>(nullptr, langMgr, env->modal, *env->platform.launcher,
                                              FileChooser(), QString(), QString());
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        return std::make_unique<TShutDownForm>(ShutDownFormServices{
            langMgr, env->modal, *env->platform.session, [] { return LocalMoment{}; }, env->format});
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        // The lookup returns no time for any string, and the clock gives the zero sys_seconds.
        return std::make_unique<TAdjustForm>(
            AdjustFormServices{langMgr, env->modal, env->settings, *env->platform.systemClock,
                               [](const std::string&) { return std::optional<std::chrono::sys_seconds>(); },
                               env->format, [] { return std::chrono::sys_seconds{}; }});
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        return std::make_unique<TRasDialerForm>(langMgr, env->modal, env->settings, env->platform.dialUp);
    });
    windows.push_back([env](TLangMgr& langMgr) -> std::unique_ptr<QWidget> {
        // Settings go by address here, unlike the references the other forms take.
        return std::make_unique<TMacroForm>(
            nullptr,
            MacroFormServices{langMgr, env->modal, env->platform, &env->settings, env->dataDir.path(), {}},
            QString());
    });
    // Each call of a factory makes a fresh window; the caller decides when, and how long it lives.
    return windows;
}

}  // namespace quorvel
