/*
 * Builds the Options page's widgets at fixed positions on `page` and wires each check box and
 * button to a handler. The handlers act only once the host's optionsReady says yes, while
 * ShowStartupOptions fills the boxes beforehand with their signals blocked. Run at startup goes to
 * the platform's Autostart service and is mirrored into the tray's check item. The other boxes are
 * stored at once as switches in the SettingsStore, and the logon group reaches the system only
 * from OkClick. Failures reach the user through Tell as a warning box.
 */
#include "ui/main/options_page.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/platform_services.h"
#include "ui/lang/lang_form.h"
#include "ui/lang/language_choice_binder.h"
#include "ui/lock/set_pw_form.h"
#include "ui/main/main_form_services.h"
#include "ui/modal/main_message_box.h"
#include "ui/modal/modal_host.h"

namespace quorvel {

namespace {

// Layout in pixels: each check box row sits kRowStep below the last, starting at y 20, so row 3
// lands at 92 and the free row 4 at 116.
constexpr int kPageWidth = 516;
constexpr int kLeft = 16;
constexpr int kRowStep = 24;

// Gives a new widget its object name and, when given, a tooltip, then returns the same pointer so
// creation and naming fit in one expression. Names and hints are ASCII literals, read as Latin-1.
template <typename Widget>
Widget* Named(Widget* widget, const char* name, const char* hint = nullptr)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (hint != nullptr) {
        widget->setToolTip(QString::fromLatin1(hint));
    }
    return widget;
}

// Makes a check box child of `parent` in the given row and sizes it to its caption; for example,
// row 2 lands at (16, 68).
QCheckBox* CheckBox(QWidget& parent, const char* name, const char* caption, const char* hint, int row)
{
    auto* box = Named(new QCheckBox(QString::fromLatin1(caption), &parent), name, hint);
    box->move(kLeft, 20 + row * kRowStep);
    box->resize(box->sizeHint());
    return box;
}

}  // namespace

// Both groups are built before any connect, because the connects use the widget pointers they set.
// Every widget is a child of `page` or of a group on it, so Qt's parent ownership frees them with
// the page.
OptionsPage::OptionsPage(QWidget& page, OptionsPageHost host, QObject* parent)
    : QObject(parent), m_host(std::move(host))
{
    BuildGeneralGroup(page);
    BuildLogonGroup(page);
    m_ok = Named(new QPushButton(QStringLiteral("OK"), &page), "OKButton");
    // The right edge, 8 + 516, meets the groups' right edge, and y 312 puts the button 8 pixels
    // below the logon group, which ends at 188 + 116.
    m_ok->setGeometry(8 + kPageWidth - 75, 312, 75, 25);

    connect(m_runAtStartup, &QCheckBox::toggled, this, &OptionsPage::RunAtStartupToggled);
    connect(m_runMinimized, &QCheckBox::toggled, this, &OptionsPage::RunMinimizedToggled);
    connect(m_lockDesktop, &QCheckBox::toggled, this, &OptionsPage::LockDesktopToggled);
    connect(m_protect, &QCheckBox::toggled, this, &OptionsPage::ProtectToggled);
    connect(m_setPassword, &QPushButton::clicked, this, &OptionsPage::OpenSetPassword);
    connect(m_logonEnabled, &QCheckBox::toggled, this, &OptionsPage::LogonToggled);
    connect(m_ok, &QPushButton::clicked, this, &OptionsPage::OkClick);
}

QWidget& OptionsPage::GeneralGroup() const
{
    return *m_generalGroup;
}

QPoint OptionsPage::FreeRowsAt()
{
    // Row 4 of the General group, (16, 116); with the group 174 high, rows 4 and 5 fit below the
    // four boxes.
    return {kLeft, 20 + 4 * kRowStep};
}

void OptionsPage::BuildGeneralGroup(QWidget& page)
{
    m_generalGroup = Named(new QGroupBox(QStringLiteral("General"), &page), "GroupBox1");
    // Two rows below the boxes hold the missed-task options (FreeRowsAt).
    m_generalGroup->setGeometry(8, 8, kPageWidth, 174);
    QWidget& group = *m_generalGroup;
    m_runAtStartup = CheckBox(group, "RunCheckBox", "Run at windows startup",
                              "Tick it to load Quorvel when Windows starts up.", 0);
    m_runMinimized = CheckBox(
        group, "TrayCheckBox", "Run always minimized",
        "Hides program window but keeps the program running as a system tray icon in the taskbar.", 1);
    m_lockDesktop = CheckBox(group, "LockCheckBox", "Lock desktop while running",
                             "Lock your computer. To access your computer again you will need to enter the "
                             "correct password. Set the password using the Set Password button.",
                             2);
    m_protect =
        CheckBox(group, "PwCheckBox", "Protect program settings with password",
                 "Tick it to change the settings you will need to enter the password. Set the password "
                 "using the SetPassword button.",
                 3);
    m_setPassword = Named(new QPushButton(QStringLiteral("Set Password"), &group), "SetPWButton",
                          "Set the password to lock your computer. You will need to enter the password to "
                          "unlock the computer.");
    // The x of 0 is replaced by PlaceCompanions; the y lifts the 25-high button 3 pixels above its
    // check box's top.
    m_setPassword->setGeometry(0, m_protect->y() - 3, 100, 25);
    PlaceCompanions();
}

void OptionsPage::BuildLogonGroup(QWidget& page)
{
    m_logonGroup =
        Named(new QGroupBox(QStringLiteral("Auto logon (WIN2000/XP/2003/VISTA) "), &page), "GroupBox2",
              "Logon at Windows start-up as the specified user name and password (available in "
              "Windows 2000 / XP only)");
    // Starts 6 pixels below the General group, which ends at 8 + 174.
    m_logonGroup->setGeometry(8, 188, kPageWidth, 116);
    QWidget& group = *m_logonGroup;
    m_logonEnabled = CheckBox(group, "LogonCheckBox", "Enabled", nullptr, 0);
    m_userLabel = Named(new QLabel(QStringLiteral("User Name:"), &group), "UserLabel");
    m_userLabel->setGeometry(kLeft, 52, 90, 17);
    m_userName = Named(new QLineEdit(&group), "UserEdit");
    m_userName->setGeometry(110, 49, 150, 21);
    // Linux login managers log the user on without a password: none is asked or kept.
    const char* noPassword = "No password is needed: the login manager logs the user on without one.";
    m_passwordLabel = Named(new QLabel(QStringLiteral("Password:"), &group), "PasswordLabel", noPassword);
    m_passwordLabel->setGeometry(kLeft, 82, 90, 17);
    m_password = Named(new QLineEdit(&group), "PasswordEdit", noPassword);
    m_password->setGeometry(110, 79, 150, 21);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    m_logonNote = Named(new QLabel(&group), "LogonNote");
    // The note fills the right side of the group, from x 276 to 8 pixels short of its width,
    // beside the user and password rows.
    m_logonNote->setGeometry(276, 18, kPageWidth - 276 - 8, 90);
    m_logonNote->setWordWrap(true);
    m_logonNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The fields stay greyed until the user ticks Enabled; see LogonToggled.
    EnableLogonFields(false);
}

void OptionsPage::PlaceCompanions()
{
    // A translated caption may need a wider button.
    m_setPassword->resize(std::max(100, m_setPassword->sizeHint().width()), m_setPassword->height());
    LanguageChoiceBinder::PlaceBeside(*m_setPassword, *m_protect);
}

void OptionsPage::ShowStartupOptions(const StartupOptions& options)
{
    // Shows what is stored; a page made after start-up is ready already, and must not take this
    // for the user's clicks.
    const QSignalBlocker quietRun(m_runAtStartup);
    const QSignalBlocker quietTray(m_runMinimized);
    const QSignalBlocker quietLock(m_lockDesktop);
    const QSignalBlocker quietProtect(m_protect);
    const QSignalBlocker quietLogon(m_logonEnabled);
    m_runAtStartup->setChecked(options.runAtStartup);
    // setChecked on the tray QAction emits toggled, not triggered, so TrayRunAtStartupTriggered
    // does not run from it.
    m_host.trayRunAtStartup.setChecked(options.runAtStartup);
    m_runMinimized->setChecked(options.runMinimized);
    m_lockDesktop->setChecked(options.lockDesktopWhileRunning);
    m_protect->setChecked(options.protectSettings);
    m_logonEnabled->setChecked(options.autoLogonEnabled);
    m_userName->setText(options.autoLogonUserName);
    // The fields stay disabled even when automatic logon is on; only a click on Enabled unlocks
    // the user name.
    EnableLogonFields(false);
    // An unsupported login manager greys the whole group here and shows why.
    ShowLogonSupport({options.autoLogonSupport, options.displayManager.toStdString()});
}

bool OptionsPage::Ready() const
{
    // An unset optionsReady counts as not ready, so the boxes then store nothing.
    return m_host.optionsReady && m_host.optionsReady();
}

void OptionsPage::Tell(const QString& text) const
{
    // Each call builds a new box over the main window and shows the text as a warning.
    MainMessageBox(m_host.modal, m_host.window, m_host.texts).Tell(text, QMessageBox::Warning);
}

void OptionsPage::RunAtStartupToggled(bool checked)
{
    // The page's box applies autostart once the page is ready; grantAccess is asked only on the
    // tray item's path.
    if (Ready()) {
        ApplyAutostart(checked);
    }
}

void OptionsPage::TrayRunAtStartupTriggered(bool checked)
{
    // The item has ticked or unticked itself already; a refusal puts it back.
    if (!m_host.grantAccess()) {
        m_host.trayRunAtStartup.setChecked(!checked);
        return;
    }
    ApplyAutostart(checked);
}

// Sets or clears the session's autostart, then reads the command back and ticks both the page box
// and the tray item by that reading, not by the request. Set and Clear return an empty text on
// success. Example: asked to set, SetAutostart returns empty but AutostartCommand names another
// program; really is false, both are unticked, and the failure is told with an empty reason.
void OptionsPage::ApplyAutostart(bool on)
{
    Autostart& autostart = *m_host.platform.autostart;
    const std::string executable = m_host.executablePath.toStdString();
    const std::string problem = on ? autostart.SetAutostart(executable) : autostart.ClearAutostart();
    // Both show what the session will really do, whichever of them was used.
    const bool really = autostart.AutostartCommand() == executable;
    {
        // Blocked so the corrected tick does not run RunAtStartupToggled and apply autostart a
        // second time.
        const QSignalBlocker quiet(m_runAtStartup);
        m_runAtStartup->setChecked(really);
    }
    m_host.trayRunAtStartup.setChecked(really);
    if (really != on || !problem.empty()) {
        Tell(m_host.texts.LangFmt(QStringLiteral("AutostartFailed"),
                                  QStringLiteral("Quorvel could not change whether it starts when you log "
                                                 "on: %s"),
                                  {QString::fromLocal8Bit(problem.c_str())}));
    }
}

void OptionsPage::WriteSwitch(const SwitchSetting& setting, bool on)
{
    // On a failed write only the message is shown; the box keeps the tick the user gave it.
    const ProfileWriteResult written = m_host.settings.SetSwitch(setting, on);
    if (!written.ok()) {
        Tell(QString::fromStdString(written.message));
    }
}

void OptionsPage::RunMinimizedToggled(bool checked)
{
    if (Ready()) {
        WriteSwitch(settings::kStartInTray, checked);
    }
}

void OptionsPage::LockDesktopToggled(bool checked)
{
    if (Ready()) {
        WriteSwitch(settings::kLockDesktopWhileRunning, checked);
    }
}

void OptionsPage::ProtectToggled(bool checked)
{
    if (!Ready()) {
        return;
    }
    // Read before the write, so the offer depends on whether a password was stored when the box
    // was ticked.
    const bool noPassword = m_host.settings.Read(settings::kLockPassword).empty();
    WriteSwitch(settings::kProtectWithPassword, checked);
    // Unticking, or ticking with a password already stored, only stores the switch.
    if (checked && noPassword) {
        SetUpOffer();
    }
}

void OptionsPage::SetUpOffer()
{
    // Yes opens the password dialog and leaves protection ticked however the dialog ends; No
    // unticks it.
    const bool now = MainMessageBox(m_host.modal, m_host.window, m_host.texts)
                         .Ask(m_host.texts.LangStr(QStringLiteral("SetPWord"),
                                                   QStringLiteral("You have not set up the lock password! Do "
                                                                  "you want to set up now? ")));
    if (now) {
        OpenSetPassword();
    } else {
        m_protect->setChecked(false);  // its own handler stores the change
    }
}

void OptionsPage::OpenSetPassword()
{
    // The dialog works on the same settings store and runs modally over the main window through
    // the modal host.
    TSetPWForm dialog(&m_host.window, m_host.texts.LangMgr(), m_host.modal, m_host.settings);
    m_host.modal.RunDialog(dialog);
}

void OptionsPage::EnableLogonFields(bool enabled)
{
    // Only the user name row follows `enabled`; the password label and field are disabled in every
    // case.
    m_userLabel->setEnabled(enabled);
    m_userName->setEnabled(enabled);
    m_passwordLabel->setEnabled(false);
    m_password->setEnabled(false);
}

void OptionsPage::DisableLogonGroup()
{
    // Greys the Enabled box as well, so the user cannot tick it; used when the system cannot or
    // may not change the logon.
    m_logonEnabled->setEnabled(false);
    EnableLogonFields(false);
}

void OptionsPage::ShowLogonState(const AutoLogonSettings& state)
{
    // Blocked so showing the real state does not run LogonToggled and ask the platform again.
    const QSignalBlocker quiet(m_logonEnabled);
    m_logonEnabled->setChecked(state.enabled);
    // An empty stored name leaves whatever the field already holds.
    if (!state.userName.empty()) {
        m_userName->setText(QString::fromStdString(state.userName));
    }
}

void OptionsPage::ShowLogonSupport(const AutoLogonAvailability& state)
{
    const TLangForm& texts = m_host.texts;
    // Only the OtherDisplayManager and NoSettingsFile notes put the manager's name into their
    // text.
    const QString manager = QString::fromStdString(state.displayManager);
    QString note;
    switch (state.support) {
        case AutoLogonSupport::Available:
            break;
        case AutoLogonSupport::NoDisplayManager:
            note = texts.LangStr(QStringLiteral("NoLoginManager"),
                                 QStringLiteral("No graphical login manager was found on this computer, so "
                                                "there is no automatic logon to set."));
            break;
        case AutoLogonSupport::OtherDisplayManager:
            note = texts.LangFmt(QStringLiteral("OtherLoginManager"),
                                 QStringLiteral("This computer logs on through %s, whose automatic logon "
                                                "Quorvel cannot change. Its own settings do that."),
                                 {manager});
            break;
        case AutoLogonSupport::NoSettingsFile:
            note = texts.LangFmt(QStringLiteral("NoLoginManagerFile"),
                                 QStringLiteral("The settings file of %s was not found, so Quorvel cannot "
                                                "change its automatic logon."),
                                 {manager});
            break;
        case AutoLogonSupport::NoAccountService:
            note = texts.LangStr(QStringLiteral("NoAccountService"),
                                 QStringLiteral("The system's account service (AccountsService) is not "
                                                "installed, so Quorvel cannot change the automatic logon."));
            break;
    }
    m_logonNote->setText(note);
    // Available leaves the note empty, which hides the label and keeps the group as it is; each
    // other case shows its note and greys the group below.
    m_logonNote->setVisible(!note.isEmpty());
    if (state.support != AutoLogonSupport::Available) {
        DisableLogonGroup();
    }
}

void OptionsPage::LogonToggled(bool checked)
{
    if (!Ready()) {
        return;
    }
    // The user name follows the tick first; on a refusal the whole group is greyed below.
    EnableLogonFields(checked);
    // Asked before anything is typed: polkit answers without changing anything.
    if (m_host.platform.autoLogon->CanChangeAutoLogon()) {
        return;
    }
    Tell(m_host.texts.LangStr(QStringLiteral("LogOnVista"),
                              QStringLiteral("Changing the automatic logon needs an administrator, and this "
                                             "user may not do it. Ask an administrator of this computer to "
                                             "change it, or to allow you to.")));
    // Puts back the system's real tick and user name, undoing the click, then greys the group so
    // nothing more can be tried.
    ShowLogonState(m_host.platform.autoLogon->ReadAutoLogon());
    DisableLogonGroup();
}

// Compares the page with what the system has and sends only a difference. Example: the system has
// logon on for u1 and the page is ticked with u2, so change is true and EnableAutoLogon(u2) runs;
// had the name stayed u1, nothing would be sent. The password passed is empty.
void OptionsPage::ApplyAutoLogon()
{
    AutoLogon& autoLogon = *m_host.platform.autoLogon;
    const AutoLogonSettings before = autoLogon.ReadAutoLogon();
    const bool wanted = m_logonEnabled->isChecked();
    // Trimmed, so spaces typed around the name do not count as a different user.
    const std::string user = m_userName->text().trimmed().toStdString();
    // Only a real change is sent: each one may bring up the administrator's password prompt.
    const bool change = wanted != before.enabled || (wanted && user != before.userName);
    // A disabled Enabled box means the group was greyed for lack of support or permission, so
    // nothing is sent.
    if (m_logonEnabled->isEnabled() && change) {
        if (wanted) {
            autoLogon.EnableAutoLogon(user, "");
        } else {
            autoLogon.DisableAutoLogon();
        }
    }
    // Read again after the attempt, so both the power policy and the check below use the system's
    // state rather than the request.
    const AutoLogonSettings after = autoLogon.ReadAutoLogon();
    // The resume lock follows what the login manager will really do.
    m_host.platform.powerPolicy->ApplyResumePasswordPolicy(after.enabled);
    // A mismatch after a real attempt shows the system's state on the page, greys the fields and
    // tells the user.
    if (m_logonEnabled->isEnabled() && change &&
        (after.enabled != wanted || (wanted && after.userName != user))) {
        ShowLogonState(after);
        EnableLogonFields(false);
        Tell(m_host.texts.LangStr(QStringLiteral("AutoLogonNotChanged"),
                                  QStringLiteral("The automatic logon could not be changed; the page shows "
                                                 "what the login manager will do.")));
    }
}

// Applies the logon first, then writes the three switch boxes again from their ticks, whether or
// not they changed.
void OptionsPage::OkClick()
{
    ApplyAutoLogon();
    // Read before the switch writes, as in ProtectToggled.
    const bool noPassword = m_host.settings.Read(settings::kLockPassword).empty();
    std::string problem;
    for (const auto& [setting, box] : {std::pair{settings::kLockDesktopWhileRunning, m_lockDesktop},
                                       std::pair{settings::kProtectWithPassword, m_protect},
                                       std::pair{settings::kStartInTray, m_runMinimized}}) {
        const ProfileWriteResult written = m_host.settings.SetSwitch(setting, box->isChecked());
        if (!written.ok() && problem.empty()) {
            problem = written.message;  // the same file each time: told once
        }
    }
    if (!problem.empty()) {
        Tell(QString::fromStdString(problem));
    }
    // The offer comes after the writes, so a No there unticks the box, and while the page is ready
    // its handler stores false over what was just written.
    if (noPassword && m_protect->isChecked()) {
        SetUpOffer();
    }
    // The window is minimized however the writes and the offer ended.
    m_host.minimizeApplication();
}

}  // namespace quorvel
