/*
 * Drives the main form's Options page through its widgets, found by object name, and checks what
 * reaches the settings file and the platform's recorded requests. The fixture answers each message
 * box from the m_answers queue, or Cancel when it is empty, and records the box's text and whether
 * the form was visible at that moment. The lock prompt is answered by typing m_typed and pressing
 * OK, and any other dialog is only noted. Make builds a form with a fixed executable path and, by
 * default, marks the options ready, and MarkStart sets the point from which NewRequests counts. A
 * derived fixture swaps in the real XDG autostart under a temporary config home.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "core/security/scramble_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/linux/xdg_autostart.h"
#include "support/main_window_fixture.h"
#include "support/scoped_environment.h"
#include "ui/main/main_form.h"
#include "ui/modal/modal_host.h"

using namespace quorvel;

namespace {

// The expected autostart command in the requests below; in the XDG tests, an entry whose Exec
// names another program shows as unticked.
constexpr const char* kExe = "/opt/quorvel/quorvel";
const QString kSetUpOffer =
    QStringLiteral("You have not set up the lock password! Do you want to set up now? ");

class OptionsPageTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        (void)m_settings->Write(settings::kFirstShow, false);
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_boxes << box.text();
            // Recorded when each box appears, which lets the OK test prove that the password offer
            // comes before the window hides.
            m_visibleAtBox << (m_form != nullptr && m_form->isVisible());
            // Queued answers are used in order, and once the queue is empty every box is
            // cancelled.
            return m_answers.isEmpty() ? int(QMessageBox::Cancel) : int(m_answers.takeFirst());
        });
        // The password prompt types m_typed and presses OK; any other dialog is only noted.
        m_modal.SetDialogHook([this](QDialog& dialog) {
            m_dialogs << dialog.objectName();
            // Only a dialog named LockForm that has an Edit1 field is filled in and confirmed; any
            // other dialog returns whatever result it already holds.
            if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"));
                edit != nullptr && dialog.objectName() == QLatin1String("LockForm")) {
                edit->setText(m_typed);
                dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
            }
            return dialog.result();
        });
    }

    std::unique_ptr<TMainForm> Make(bool ready = true)
    {
        MainFormServices services = Services();
        services.executablePath = QString::fromLatin1(kExe);
        auto form = std::make_unique<TMainForm>(std::move(services));
        // A raw pointer for the hooks and finders, while the returned unique_ptr owns the form;
        // each later Make repoints it to the newest form.
        m_form = form.get();
        if (ready) {
            // Until this call, clicks on the boxes store nothing and send nothing, as the second
            // test shows.
            form->SetOptionsReady();
        }
        return form;
    }

    template <typename Widget>
    Widget* Find(const char* name) const
    {
        auto* widget = m_form->findChild<Widget*>(QString::fromLatin1(name));
        // A missing widget fails the test and reports its name.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QCheckBox* Box(const char* name) const { return Find<QCheckBox>(name); }
    QAction* TrayItem() const { return Find<QAction>("RunatWindowsStartup1"); }

    std::string Stored(const char* section, const char* key) const
    {
        // The default "absent" tells a key that was never written apart from one written as 0.
        return m_settings->ReadText(section, key, "absent");
    }
    // The requests after start-up's.
    QStringList NewRequests() const { return m_platform.Requests().mid(m_startRequests); }
    // Records how many requests exist now, and NewRequests slices the list from this index.
    void MarkStart() { m_startRequests = int(m_platform.Requests().size()); }

    QStringList m_boxes;
    QList<bool> m_visibleAtBox;
    QList<QMessageBox::StandardButton> m_answers;
    QStringList m_dialogs;
    QString m_typed;
    TMainForm* m_form = nullptr;
    int m_startRequests = 0;
};

TEST_F(OptionsPageTest, EveryControlHasItsCaptionAndHint)
{
    auto form = Make();
    struct Control {
        const char* name;
        const char* caption;
        const char* hint;
    };
    for (const Control& c : {
             Control{"RunCheckBox", "Run at windows startup",
                     "Tick it to load Quorvel when Windows starts up."},
             Control{
                 "TrayCheckBox", "Run always minimized",
                 "Hides program window but keeps the program running as a system tray icon in the taskbar."},
             Control{"LockCheckBox", "Lock desktop while running",
                     "Lock your computer. To access your computer again you will need to enter the correct "
                     "password. Set the password using the Set Password button."},
             Control{"PwCheckBox", "Protect program settings with password",
                     "Tick it to change the settings you will need to enter the password. Set the password "
                     "using the SetPassword button."},
             Control{"LogonCheckBox", "Enabled", ""},
         }) {
        EXPECT_EQ(Box(c.name)->text(), c.caption);
        EXPECT_EQ(Box(c.name)->toolTip(), c.hint);
    }
    EXPECT_EQ(Find<QPushButton>("SetPWButton")->text(), "Set Password");
    EXPECT_EQ(Find<QPushButton>("SetPWButton")->toolTip(),
              "Set the password to lock your computer. You will need to enter the password to unlock the "
              "computer.");
    EXPECT_EQ(Find<QGroupBox>("GroupBox2")->title(), "Auto logon (WIN2000/XP/2003/VISTA) ");
    EXPECT_EQ(Find<QLabel>("UserLabel")->text(), "User Name:");
    EXPECT_EQ(Find<QLabel>("PasswordLabel")->text(), "Password:");
    EXPECT_EQ(Find<QPushButton>("OKButton")->text(), "OK");
    // Placed 2 pixels right of the end of its check box.
    const QCheckBox* protect = Box("PwCheckBox");
    // The expected x is derived from the check box: its x, plus its preferred width, plus 2.
    EXPECT_EQ(Find<QPushButton>("SetPWButton")->x(), protect->x() + protect->sizeHint().width() + 2);
    // No password is needed on Linux; its field says so and takes nothing.
    EXPECT_FALSE(Find<QLineEdit>("PasswordEdit")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("PasswordEdit")->toolTip().contains("No password is needed"));
}

TEST_F(OptionsPageTest, StartupTicksWriteNothingAndClicksBeforeReadyDoNothing)
{
    (void)m_settings->SetSwitch(settings::kStartInTray, true);
    (void)m_settings->SetSwitch(settings::kProtectWithPassword, true);
    (void)m_settings->Write(settings::kLockPassword, ScramblePassword("pw"));
    // Set up before the form is built, so the page must take these ticks from the platform and the
    // settings rather than from clicks.
    m_platform.backend.autostart->PresetAutostartCommand(kExe);
    m_platform.backend.autoLogon->PresetAutoLogon({true, "bert", ""});
    QFile file(QString::fromStdString(m_settings->FilePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes before the form exists, to show later that neither loading nor early clicks
    // changed the file.
    const QByteArray before = file.readAll();
    file.close();

    auto form = Make(false);
    MarkStart();
    EXPECT_TRUE(Box("RunCheckBox")->isChecked());
    EXPECT_TRUE(TrayItem()->isChecked());
    EXPECT_TRUE(Box("TrayCheckBox")->isChecked());
    EXPECT_TRUE(Box("PwCheckBox")->isChecked());
    EXPECT_FALSE(Box("LockCheckBox")->isChecked());
    EXPECT_TRUE(Box("LogonCheckBox")->isChecked());
    EXPECT_EQ(Find<QLineEdit>("UserEdit")->text(), "bert");
    EXPECT_FALSE(Find<QLineEdit>("UserEdit")->isEnabled()) << "until the box is clicked";

    // Every box is toggled before SetOptionsReady, so none of these clicks writes a key, sends a
    // request or raises a box.
    for (const char* name : {"RunCheckBox", "TrayCheckBox", "LockCheckBox", "PwCheckBox", "LogonCheckBox"}) {
        Box(name)->click();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(NewRequests(), QStringList());
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_FALSE(Find<QLineEdit>("UserEdit")->isEnabled());
}

TEST_F(OptionsPageTest, SwitchBoxesWriteTheirKeysWhenClicked)
{
    auto form = Make();
    struct Switch {
        const char* box;
        const char* section;
        const char* key;
    };
    // Each box maps to a section and key of the settings file, and clicking twice stores 1 and
    // then 0, so the key follows the box both ways.
    for (const Switch& s :
         {Switch{"TrayCheckBox", "tray", "tray"}, Switch{"LockCheckBox", "Option", "run"}}) {
        Box(s.box)->click();
        EXPECT_EQ(Stored(s.section, s.key), "1") << s.box;
        Box(s.box)->click();
        EXPECT_EQ(Stored(s.section, s.key), "0") << s.box;
    }
}

// The box's key is read again at each automatic resume, so a click counts from the next one on.
TEST_F(OptionsPageTest, LockBoxTakesEffectAtTheNextAutomaticResume)
{
    auto form = Make();
    for (const bool lock : {true, false}) {
        Box("LockCheckBox")->click();
        MarkStart();
        // Only an automatic resume is signalled; the first pass ticks the box, so LockDesktop is
        // expected, and the second unticks it.
        m_platform.backend.powerEvents->Resume(ResumeKind::Automatic);
        EXPECT_EQ(NewRequests().contains("LockDesktop"), lock);
    }
}

TEST_F(OptionsPageTest, RunAtStartupBoxAndTrayItemStayInStep)
{
    auto form = Make();
    MarkStart();
    Box("RunCheckBox")->click();
    EXPECT_TRUE(TrayItem()->isChecked());
    TrayItem()->trigger();
    EXPECT_FALSE(Box("RunCheckBox")->isChecked());
    TrayItem()->trigger();
    EXPECT_TRUE(Box("RunCheckBox")->isChecked());
    Box("RunCheckBox")->click();
    EXPECT_FALSE(TrayItem()->isChecked());
    // Each change through either control sends exactly one autostart request, four in all,
    // alternating set and clear, and no box is asked.
    EXPECT_EQ(NewRequests(), (QStringList{"SetAutostart /opt/quorvel/quorvel", "ClearAutostart",
                                          "SetAutostart /opt/quorvel/quorvel", "ClearAutostart"}));
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(OptionsPageTest, TrayItemIsGuardedByTheSettingsPassword)
{
    (void)m_settings->SetSwitch(settings::kProtectWithPassword, true);
    (void)m_settings->Write(settings::kLockPassword, ScramblePassword("secret"));
    auto form = Make();
    MarkStart();
    // This single Ok answers the box that rejects the wrong password.
    m_answers << QMessageBox::Ok;  // "Password is wrong!"
    m_typed = QStringLiteral("wrong");
    TrayItem()->trigger();
    // The tray item asks for the password before acting, and the wrong one leaves both controls
    // unticked with nothing sent.
    EXPECT_EQ(m_dialogs, QStringList{"LockForm"});
    EXPECT_FALSE(TrayItem()->isChecked());
    EXPECT_FALSE(Box("RunCheckBox")->isChecked());
    EXPECT_EQ(NewRequests(), QStringList());

    m_typed = QStringLiteral("secret");
    TrayItem()->trigger();
    EXPECT_TRUE(TrayItem()->isChecked());
    EXPECT_TRUE(Box("RunCheckBox")->isChecked());
    EXPECT_EQ(NewRequests(), QStringList{"SetAutostart /opt/quorvel/quorvel"});
}

// The real autostart folder of a scratch $XDG_CONFIG_HOME.
class XdgOptionsPageTest : public OptionsPageTest {
protected:
    void SetUp() override
    {
        OptionsPageTest::SetUp();
        ASSERT_TRUE(m_config.isValid());
        // Set before DefaultFolder is called, so the folder it returns follows the scratch config
        // home for the fixture's lifetime.
        m_environment = std::make_unique<test::ScopedEnvironment>(
            std::initializer_list<std::pair<const char*, std::optional<QByteArray>>>{
                {"XDG_CONFIG_HOME", m_config.path().toUtf8()}});
        m_platform.services.autostart = std::make_shared<XdgAutostart>(XdgAutostart::DefaultFolder());
    }

    QString EntryPath() const { return m_config.filePath(QStringLiteral("autostart/quorvel.desktop")); }
    void WriteEntry(const QByteArray& contents) const
    {
        // Creates the autostart folder if needed, so an entry can be written before any form runs.
        QDir().mkpath(m_config.filePath(QStringLiteral("autostart")));
        QFile file(EntryPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir m_config;
    std::unique_ptr<test::ScopedEnvironment> m_environment;
};

TEST_F(XdgOptionsPageTest, EntryFollowsTheBoxAndTheTrayItem)
{
    auto form = Make();
    Box("RunCheckBox")->click();
    EXPECT_TRUE(QFile::exists(EntryPath()));
    TrayItem()->trigger();
    EXPECT_FALSE(QFile::exists(EntryPath()));
    EXPECT_FALSE(Box("RunCheckBox")->isChecked());
    TrayItem()->trigger();
    EXPECT_TRUE(QFile::exists(EntryPath()));
    EXPECT_TRUE(Box("RunCheckBox")->isChecked());

    // A second form reads the entry left on disk, so both controls show ticked after a restart.
    auto restarted = Make();
    EXPECT_TRUE(Box("RunCheckBox")->isChecked());
    EXPECT_TRUE(TrayItem()->isChecked());
}

TEST_F(XdgOptionsPageTest, ForeignOrHiddenEntryShowsUnticked)
{
    // One entry runs a different program and the other is ours but marked Hidden, and each must
    // show unticked.
    for (const QByteArray& entry :
         {QByteArray("[Desktop Entry]\nExec=/usr/bin/quorvel\n"),
          QByteArray("[Desktop Entry]\nExec=/opt/quorvel/quorvel\nHidden=true\n")}) {
        WriteEntry(entry);
        auto form = Make();
        EXPECT_FALSE(Box("RunCheckBox")->isChecked()) << entry.toStdString();
        EXPECT_FALSE(TrayItem()->isChecked());
    }
}

TEST_F(XdgOptionsPageTest, FailedWriteIsToldAndTheBoxShowsTheTruth)
{
    // A file where the folder belongs: no entry can be made.
    QFile blocker(m_config.filePath(QStringLiteral("autostart")));
    // A plain file named autostart makes the folder impossible to create, so ticking the box must
    // fail.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto form = Make();
    m_answers << QMessageBox::Ok;
    Box("RunCheckBox")->click();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().startsWith("Quorvel could not change whether it starts when you log on: "));
    // After the failure, the box and the tray item show what is on disk, not what was clicked.
    EXPECT_FALSE(Box("RunCheckBox")->isChecked());
    EXPECT_FALSE(TrayItem()->isChecked());
}

TEST_F(OptionsPageTest, ProtectionWithoutPasswordOffersToSetOne)
{
    auto form = Make();
    Box("PwCheckBox")->click();  // the offer is answered Cancel
    EXPECT_EQ(m_boxes, QStringList{kSetUpOffer});
    EXPECT_FALSE(Box("PwCheckBox")->isChecked());
    EXPECT_EQ(Stored("Option", "lock"), "0");
    EXPECT_TRUE(m_dialogs.isEmpty());

    m_answers << QMessageBox::Ok;
    Box("PwCheckBox")->click();
    // Accepting the offer opens SetPWForm, which the hook leaves as it is because it is not
    // LockForm.
    EXPECT_EQ(m_dialogs, QStringList{"SetPWForm"});
    EXPECT_EQ(Stored("Option", "lock"), "1") << "a dialog left without a password keeps protection on";

    // With a password stored nothing is offered.
    (void)m_settings->Write(settings::kLockPassword, ScramblePassword("pw"));
    // With a password stored, unticking and ticking again raise no new box, so the count stays at
    // the two offers made before.
    Box("PwCheckBox")->click();
    Box("PwCheckBox")->click();
    EXPECT_EQ(m_boxes.size(), 2);
}

TEST_F(OptionsPageTest, SetPasswordButtonOpensTheDialog)
{
    auto form = Make();
    Find<QPushButton>("SetPWButton")->click();
    EXPECT_EQ(m_dialogs, QStringList{"SetPWForm"});
}

TEST_F(OptionsPageTest, OkStoresTheBoxesOffersThePasswordThenGoesToTheTray)
{
    auto form = Make(false);
    // Ticked before the page was ready: nothing written yet, OK writes them.
    Box("LockCheckBox")->setChecked(true);
    Box("PwCheckBox")->setChecked(true);
    Box("TrayCheckBox")->setChecked(true);
    form->SetOptionsReady();
    form->show();
    QCoreApplication::processEvents();
    MarkStart();
    // Cleared so that only what OK causes is checked.
    m_boxes.clear();
    m_visibleAtBox.clear();
    // Accepts the password offer that OK raises, which opens SetPWForm.
    m_answers << QMessageBox::Ok;
    Find<QPushButton>("OKButton")->click();
    EXPECT_EQ(m_boxes, QStringList{kSetUpOffer});
    EXPECT_EQ(m_visibleAtBox, QList<bool>{true}) << "the offer comes before the window goes";
    EXPECT_EQ(m_dialogs, QStringList{"SetPWForm"});
    EXPECT_EQ(Stored("Option", "run"), "1");
    EXPECT_EQ(Stored("Option", "lock"), "1");
    EXPECT_EQ(Stored("tray", "tray"), "1");
    EXPECT_FALSE(form->isVisible());
    // Nothing changed for the automatic logon: only the resume lock is applied.
    EXPECT_EQ(NewRequests(), QStringList{"ApplyResumePasswordPolicy 0"});
}

TEST_F(OptionsPageTest, AutoLogonIsChangedByOkAndFollowedByTheResumeLock)
{
    auto form = Make();
    MarkStart();
    // Ticking the box enables the user name, while the password field stays disabled.
    Box("LogonCheckBox")->click();
    EXPECT_TRUE(Find<QLineEdit>("UserEdit")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("PasswordEdit")->isEnabled());
    Find<QLineEdit>("UserEdit")->setText(QStringLiteral("bert"));
    Find<QPushButton>("OKButton")->click();
    // The click alone sends nothing; OK sends the logon change and then the resume policy, whose
    // argument is 1 here and 0 once logon is off.
    EXPECT_EQ(NewRequests(), (QStringList{"EnableAutoLogon bert", "ApplyResumePasswordPolicy 1"}));

    MarkStart();
    Box("LogonCheckBox")->click();
    Find<QPushButton>("OKButton")->click();
    EXPECT_EQ(NewRequests(), (QStringList{"DisableAutoLogon", "ApplyResumePasswordPolicy 0"}));
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(OptionsPageTest, RefusedPermissionIsToldAndDisablesTheGroup)
{
    // The backend refuses changes, so the first click raises the administrator box.
    m_platform.backend.autoLogon->SetCanChangeAutoLogon(false);
    auto form = Make();
    MarkStart();
    m_answers << QMessageBox::Ok;
    Box("LogonCheckBox")->click();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().startsWith("Changing the automatic logon needs an administrator"));
    EXPECT_FALSE(m_boxes.first().contains("Vista"));
    EXPECT_FALSE(Box("LogonCheckBox")->isChecked()) << "shows the real state again";
    EXPECT_FALSE(Box("LogonCheckBox")->isEnabled());
    EXPECT_FALSE(Find<QLineEdit>("UserEdit")->isEnabled());
    Find<QPushButton>("OKButton")->click();
    // With the group disabled, OK sends only the resume policy.
    EXPECT_EQ(NewRequests(), QStringList{"ApplyResumePasswordPolicy 0"});
}

TEST_F(OptionsPageTest, UnsupportedLoginManagerIsNamedAndNotPretended)
{
    // Another display manager, named sddm, is reported with logon enabled; the box shows that
    // state, cannot be changed, and a note names the manager.
    m_platform.backend.autoLogon->PresetAvailability({AutoLogonSupport::OtherDisplayManager, "sddm"});
    m_platform.backend.autoLogon->PresetAutoLogon({true, "anna", ""});
    auto form = Make();
    EXPECT_TRUE(Box("LogonCheckBox")->isChecked()) << "the real state";
    EXPECT_FALSE(Box("LogonCheckBox")->isEnabled());
    const QLabel* note = Find<QLabel>("LogonNote");
    EXPECT_TRUE(note->isVisibleTo(Find<QGroupBox>("GroupBox2")));
    EXPECT_TRUE(note->text().contains("sddm")) << note->text().toStdString();
}

TEST_F(OptionsPageTest, SupportedLoginManagerShowsNoNote)
{
    auto form = Make();
    // With the default backend, the note stays hidden and the box can be changed.
    EXPECT_FALSE(Find<QLabel>("LogonNote")->isVisibleTo(Find<QGroupBox>("GroupBox2")));
    EXPECT_TRUE(Box("LogonCheckBox")->isEnabled());
}

}  // namespace
