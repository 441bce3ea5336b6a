// The main window's life: start-up steps, every show, the close question and the ways out.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QTabWidget>
#include <chrono>
#include <cstdio>
#include <utility>

#include "core/log/run_log.h"
#include "core/security/scramble_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/current_user.h"
#include "platform/platform_services.h"
#include "ui/lang/language_choice_binder.h"
#include "ui/lock/lock_form.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menus.h"
#include "ui/main/options_page.h"
#include "ui/modal/main_message_box.h"
#include "ui/modal/modal_host.h"
#include "ui/schedule/schedule_runner.h"
#include "ui/tray/tray_icon.h"

namespace quorvel {

void TMainForm::TrayStartUp()
{
    QDir().mkpath(m_services.dataDir);
    m_options.runMinimized = m_services.settings.IsOn(settings::kStartInTray);
    // Asked for even without a tray host: the icon appears when one starts later.
    m_tray->Show();
    if (!TrayHostThere()) {
        std::fprintf(stderr,
                     "quorvel: there is no notification area yet; until there is one the main window "
                     "minimises to the taskbar\n");
        return;
    }
    m_startsHidden = m_options.runMinimized;
}

bool TMainForm::RunsAtStartup() const
{
    // Only an entry that starts exactly this executable counts.
    return QString::fromStdString(m_services.platform.autostart->AutostartCommand()) ==
           m_services.executablePath;
}

void TMainForm::ShowAtStart()
{
    if (m_startsHidden) {
        m_trayWatch->start();
        return;
    }
    m_scheduleFromStart = true;
    if (m_options.runMinimized) {
        showMinimized();
    } else {
        show();
    }
}

void TMainForm::FormCreate()
{
    QDir().mkpath(m_services.dataDir);
    m_runner->ResetLastEventText();
    m_optionsReady = false;

    const QString logPath = QDir(m_services.dataDir).filePath(QStringLiteral("log.txt"));
    const FileWriteResult logCap = CapRunLog(QFile::encodeName(logPath).toStdString());
    if (!logCap.ok()) {
        // The log keeps nothing anyway; the program runs on without it.
        std::fprintf(stderr, "quorvel: run log: %s\n", logCap.error.c_str());
    }
    const AppLog log;
    log.Write("       ");
    log.Write(std::string(42, '-'));
    log.Write(
        (QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + QStringLiteral("  Run"))
            .toStdString());

    const PlatformServices& platform = m_services.platform;
    const SettingsStore& store = m_services.settings;
    if (store.IsOn(settings::kTimeSyncAtStart)) {
        platform.clockSync->StartClockSync(store.Read(settings::kTimeServer));
    }
    const AutoLogonSettings autoLogon = platform.autoLogon->ReadAutoLogon();
    platform.powerPolicy->ApplyResumePasswordPolicy(autoLogon.enabled);

    m_options.runAtStartup = RunsAtStartup();
    m_menus->trayRunAtStartup->setChecked(m_options.runAtStartup);

    m_options.autoLogonEnabled = autoLogon.enabled;
    m_options.autoLogonUserName =
        QString::fromStdString(autoLogon.userName.empty() ? CurrentLoginName() : autoLogon.userName);
    m_options.autoLogonPassword = QString::fromStdString(autoLogon.password);
    const AutoLogonAvailability availability = platform.autoLogon->Availability();
    m_options.autoLogonSupport = availability.support;
    m_options.displayManager = QString::fromStdString(availability.displayManager);

    RebuildSchedule();

    m_options.lockDesktopWhileRunning = store.IsOn(settings::kLockDesktopWhileRunning);
    if (m_options.lockDesktopWhileRunning) {
        platform.desktopLock->LockDesktop();
    }
    m_options.protectSettings = store.IsOn(settings::kProtectWithPassword);
    m_options.passwordSet = !store.Read(settings::kLockPassword).empty();
    if (m_optionsPage != nullptr) {
        m_optionsPage->ShowStartupOptions(m_options);
    }

    platform.langManagerStore->SetProgramFolder(QFile::encodeName(m_services.programFolder).toStdString());
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The steps may open modal boxes: run them once the show itself is done.
    if (!event->spontaneous()) {
        QMetaObject::invokeMethod(this, &TMainForm::FormShow, Qt::QueuedConnection);
    }
}

void TMainForm::FormShow()
{
    // A covered window has not been granted yet; its steps run once it is.
    if (m_inFormShow || !isVisible() || m_covered) {
        return;
    }
    m_inFormShow = true;
    m_languageChoice->PlaceControls();
    // The show at start finds the schedule the start has just built; building it again would
    // only double the wait for the window.
    if (!std::exchange(m_scheduleFromStart, false)) {
        RebuildSchedule();
    }
    RunHook(m_services.hooks.resetAutoShutdownStatus);
    FirstShowPowerTest();
    m_inFormShow = false;
}

void TMainForm::FirstShowPowerTest()
{
    const SettingsStore& store = m_services.settings;
    if (!store.Read(settings::kFirstShow)) {
        return;
    }
    // Written before asking, so the offer comes once whatever the answer.
    const ProfileWriteResult written = store.Write(settings::kFirstShow, false);
    if (!written.ok()) {
        Tell(QString::fromStdString(written.message));
    }
    const QString question =
        LangStr(QStringLiteral("PowerTest"),
                QStringLiteral(
                    "To test the power-on capabilities of your computer click [OK] now. The computer will be "
                    "powered off, and it will try to automatically power on after 3 minutes."));
    if (MainMessageBox(m_services.modal, *this, *this).Ask(question)) {
        StartPowerOnTest();
    }
}

void TMainForm::StartPowerOnTest()
{
    // The test timer wakes the machine 210 s after it is set (the question says about 3 minutes).
    m_services.platform.wakeTimer->ArmWakeTestTimer(std::chrono::seconds(210));
    SleepForWake(true);
}

void TMainForm::ShowLockPrompt()
{
    TLockForm prompt(
        this, LangMgr(), m_services.modal, [this](const QString& typed) { return PasswordMatches(typed); },
        m_accessDenied);
    m_services.modal.RunDialog(prompt);
}

bool TMainForm::IsProtected() const
{
    return m_services.settings.IsOn(settings::kProtectWithPassword);
}

bool TMainForm::GrantSettingsAccess()
{
    m_accessDenied = false;
    if (IsProtected()) {
        ShowLockPrompt();
    }
    return !m_accessDenied;
}

bool TMainForm::TrayHostThere() const
{
    return m_services.trayHostPresent();
}

bool TMainForm::AskToShow()
{
    m_accessDenied = false;
    if (!IsProtected()) {
        return true;
    }
    m_askingToShow = true;
    ShowLockPrompt();
    m_askingToShow = false;
    return !m_accessDenied;
}

void TMainForm::setVisible(bool visible)
{
    if (!visible || isVisible()) {
        QMainWindow::setVisible(visible);
        return;
    }
    if (m_askingToShow) {
        return;  // asked again while the prompt is open: that prompt decides
    }
    if (isMinimized()) {
        // Only a taskbar button: the password is asked when the window is restored from it.
        SetCovered(IsProtected());
    } else if (AskToShow()) {
        SetCovered(false);
    } else if (!TrayHostThere()) {
        // Refused, and no tray icon to come back from: wait on the taskbar, content unseen.
        setWindowState(windowState() | Qt::WindowMinimized);
        SetCovered(true);
    } else {
        return;  // refused: stays in the tray
    }
    m_trayWatch->stop();
    MakePages();
    QMainWindow::setVisible(true);
}

void TMainForm::SetCovered(bool covered)
{
    m_covered = covered;
    if (QWidget* central = centralWidget()) {
        central->setVisible(!covered);
    }
    menuBar()->setVisible(!covered);
}

void TMainForm::UncoverAfterRestore()
{
    if (!m_covered || isMinimized() || !isVisible()) {
        return;
    }
    if (AskToShow()) {
        SetCovered(false);
        FormShow();
    } else {
        showMinimized();
    }
}

void TMainForm::CheckTrayHost()
{
    if (isVisible()) {
        m_trayWatch->stop();
        return;
    }
    if (!TrayHostThere()) {
        showMinimized();
    }
}

void TMainForm::BringBack(Page page)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (PagesMade()) {  // not when the settings password was refused
        m_pageControl->setCurrentIndex(int(page));
    }
}

void TMainForm::HandOffReceived()
{
    BringBack(Page::ScheduledTasks);
}

void TMainForm::MinimizeApplication()
{
    if (TrayHostThere()) {
        HideToTray();
    } else {
        showMinimized();
    }
}

void TMainForm::HideToTray()
{
    // A hidden window has no taskbar button; only the tray icon is left.
    hide();
    m_trayWatch->start();
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    if (!isMinimized()) {
        if (m_covered) {
            // The prompt must not open inside the state change either.
            QMetaObject::invokeMethod(this, &TMainForm::UncoverAfterRestore, Qt::QueuedConnection);
        }
        return;
    }
    if (TrayHostThere()) {
        // Hiding inside the state change confuses some window managers; do it right after.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isMinimized() && TrayHostThere()) {
                    HideToTray();
                }
            },
            Qt::QueuedConnection);
    } else if (IsProtected()) {
        // Restoring from the taskbar asks the password, as coming back from the tray does.
        SetCovered(true);
    }
}

void TMainForm::SessionEnding()
{
    m_sessionEnding = true;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (m_sessionEnding || m_ending) {
        event->accept();
        return;
    }
    event->ignore();
    const QString question = LangStr(QStringLiteral("OnClose1"),
                                     QStringLiteral("Quit this program all functions will be disabled!")) +
                             QLatin1Char('\n') +
                             LangStr(QStringLiteral("OnClose2"), QStringLiteral("Minimize to system tray?"));
    const bool toTray = MainMessageBox(m_services.modal, *this, *this).Ask(question);
    MinimizeApplication();
    if (!toTray) {
        EndProcess();
    }
}

void TMainForm::Exit1Click()
{
    EndProcess();
}

void TMainForm::TrayExitClick()
{
    m_accessDenied = false;
    if (m_services.settings.IsOn(settings::kProtectWithPassword)) {
        ShowLockPrompt();
    }
    if (!m_accessDenied) {
        EndProcess();
    }
}

void TMainForm::EndProcess()
{
    // Every way out gives the screen saver back: a task with a macro may have switched it off.
    m_services.platform.screenSaver->SetScreenSaver(true);
    // The toolkit closes the open windows on the way out; ours must not ask its close question.
    m_ending = true;
    if (m_services.hooks.endProcess) {
        m_services.hooks.endProcess();
    } else {
        // Not quit(): that one gives up when a window refuses to close.
        QCoreApplication::exit(0);
    }
}

void TMainForm::SetTrayHint(const QString& hint)
{
    m_tray->SetHint(hint);
}

void TMainForm::Tell(const QString& text)
{
    MainMessageBox(m_services.modal, *this, *this).Tell(text, QMessageBox::Warning);
}

bool TMainForm::PasswordMatches(const QString& typed) const
{
    // Read at every try: a password changed meanwhile counts at once.
    return ScramblePassword(typed.toUtf8().toStdString()) ==
           m_services.settings.Read(settings::kLockPassword);
}

void TMainForm::RunHook(const std::function<void()>& hook) const
{
    if (hook) {
        hook();
    }
}

}  // namespace quorvel
