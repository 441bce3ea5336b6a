/*
 * Drives the dial-up window, TRasDialerForm, with FakeDialUp as its phonebook and dialler, a
 * SettingsStore in a temporary folder, and a ModalHost whose hook records box texts and always
 * answers Ok. Window() builds every window from the same store and phonebook, so a later window
 * sees what an earlier one saved. Tests write the Last and per-entry sections before building, act
 * on widgets by object name, then check the store, the recorded dials and the message texts.
 * FakeDialUp keeps the listing, editor-ended and progress callbacks so a test can call them later,
 * in the order it chooses.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/security/ras_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "platform/dial_up.h"
#include "support/ui_test_support.h"
#include "ui/dialup/ras_dialer_form.h"
#include "ui/lang/lang_mgr.h"
#include "ui/modal/modal_host.h"

using namespace quorvel;

namespace {

// A phonebook of the test's making: answers at once unless told to wait, records what is dialled.
class FakeDialUp final : public DialUp {
public:
    // Each read is counted; with waiting set the callback is held in pending and not called, so
    // the window can act before the list arrives and the test delivers it afterwards.
    void ReadPhonebookEntries(ListingReady ready) override
    {
        ++reads;
        if (waiting) {
            pending = std::move(ready);
            return;
        }
        ready(PhonebookListing{entries, problem});
    }
    // Returning false means no editor is installed; otherwise the ended callback is kept for the
    // test to call when it wants the editor to have closed.
    bool CreatePhonebookEntry(std::function<void()> ended) override
    {
        if (!editorInstalled) {
            return false;
        }
        editorEnded = std::move(ended);
        return true;
    }
    void DialConnection(const std::string& entry, const std::string& userName, const std::string& password,
                        ProgressSink progress) override
    {
        // Each dial is kept as entry|user|password, so an empty user and password show as
        // "Mobile||".
        dialled.push_back(entry + "|" + userName + "|" + password);
        lastProgress = std::move(progress);
    }

    std::vector<std::string> entries{"Office VPN", "Mobile"};
    // Non-empty means the read failed; it reaches the window together with the listing.
    std::string problem;
    bool waiting = false;
    ListingReady pending;
    int reads = 0;
    bool editorInstalled = true;
    std::function<void()> editorEnded;
    std::vector<std::string> dialled;
    ProgressSink lastProgress;
};

class RasDialerFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::EnsureApplication();
        ASSERT_TRUE(m_dir.isValid());
        m_modal.SetBoxHook([this](QMessageBox& box) {
            boxes.push_back(box.text().toStdString());
            return int(QMessageBox::Ok);
        });
    }

    std::unique_ptr<TRasDialerForm> Window()
    {
        return std::make_unique<TRasDialerForm>(m_langMgr, m_modal, settings, dialUp, [] { return 0u; });
    }

    // Writes go straight to the store, before any window exists; a failed write is reported as a
    // fatal failure here.
    void Write(std::string_view section, std::string_view key, std::string_view value)
    {
        ASSERT_TRUE(settings.WriteText(section, key, value).ok());
    }

    template <typename T>
    static T* Child(QWidget& window, const char* name)
    {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Object names used by the form: ComboBox1 is the entry list, ComboBox2 the editable user box,
    // Edit1 the password, CheckBox1 save password, CheckBox2 auto connect.
    static QComboBox& Entries(QWidget& w) { return *Child<QComboBox>(w, "ComboBox1"); }
    static QComboBox& Users(QWidget& w) { return *Child<QComboBox>(w, "ComboBox2"); }
    static QLineEdit& Password(QWidget& w) { return *Child<QLineEdit>(w, "Edit1"); }
    static QCheckBox& SavePassword(QWidget& w) { return *Child<QCheckBox>(w, "CheckBox1"); }
    static QCheckBox& AutoConnectBox(QWidget& w) { return *Child<QCheckBox>(w, "CheckBox2"); }

    // The user picks `entry` from "Server:".
    static void Choose(QWidget& w, const char* entry)
    {
        QComboBox& entries = Entries(w);
        const int index = entries.findText(QString::fromUtf8(entry));
        ASSERT_GE(index, 0) << entry;
        // setCurrentIndex alone does not emit activated, the signal Qt sends only for a user's
        // choice, so the helper emits it by hand after setting the index.
        entries.setCurrentIndex(index);
        emit entries.activated(index);
    }

    static void Type(QWidget& w, const char* userName) { Users(w).setEditText(QString::fromUtf8(userName)); }

    static void Click(QWidget& w, const char* name)
    {
        // A real mouse click, so a checkbox toggles and emits clicked as it would for the user.
        QTest::mouseClick(Child<QAbstractButton>(w, name), Qt::LeftButton);
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, and members are built in declaration order, so the folder already
    // exists when the store takes its path.
    SettingsStore settings{m_dir.path().toStdString()};
    TLangMgr m_langMgr{LangMgrConfig{}};
    ModalHost m_modal;
    // Shared by every window Window() makes, so changes to the fake after a window exists still
    // reach that window.
    std::shared_ptr<FakeDialUp> dialUp = std::make_shared<FakeDialUp>();
    std::vector<std::string> boxes;
};

TEST_F(RasDialerFormTest, CreationShowsAndDialsWhatWasSavedLast)
{
    struct Case {
        const char* name;
        const char* entry;
        const char* password;  // stored
        const char* autoConnect;
        const char* shownEntry;
        const char* shownPassword;
        bool expectAutoConnect;
    };
    const std::string secret = EncodeRasPassword("s3cret").text;
    // Traced: "Old modem" is not in the phonebook and "mobile" differs from "Mobile" only in case,
    // so neither is shown, yet the password still decodes; "12x45" does not decode and leaves the
    // field empty; AutoC "yes" does not turn auto connect on.
    const Case cases[] = {
        {"saved entry", "Mobile", secret.c_str(), "1", "Mobile", "s3cret", true},
        {"entry gone from the phonebook", "Old modem", secret.c_str(), "1", "", "s3cret", true},
        {"names differ in case only", "mobile", secret.c_str(), "0", "", "s3cret", false},
        {"no password saved", "Mobile", "", "0", "Mobile", "", false},
        {"damaged password", "Mobile", "12x45", "yes", "Mobile", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Last", "EntryName", c.entry);
        Write("Last", "UserName", "anna@home");
        Write("Last", "Password", c.password);
        Write("Last", "SavePW", "1");
        Write("Last", "AutoC", c.autoConnect);
        // One fake serves every case, so earlier dials are cleared; each window then dials once
        // with exactly the texts it shows, an empty entry included.
        dialUp->dialled.clear();
        const auto window = Window();
        EXPECT_EQ(Entries(*window).currentText().toStdString(), c.shownEntry);
        EXPECT_EQ(Users(*window).currentText(), QStringLiteral("anna@home"));
        EXPECT_EQ(Users(*window).count(), 0) << "the user list is filled when an entry is chosen";
        EXPECT_EQ(Password(*window).text().toStdString(), c.shownPassword);
        EXPECT_TRUE(SavePassword(*window).isChecked());
        EXPECT_EQ(window->AutoConnect(), c.expectAutoConnect);
        window->DialConnection();
        EXPECT_EQ(dialUp->dialled,
                  std::vector<std::string>{std::string(c.shownEntry) + "|anna@home|" + c.shownPassword});
    }
    EXPECT_TRUE(boxes.empty()) << "a damaged last password says nothing at start-up";
}

TEST_F(RasDialerFormTest, SavedPasswordsGoUnderEscapedNamesAndComeBackWithTheUser)
{
    // Traced: the section name RAS_ENTRY_Office_VPN has no blank at either end and an underscore
    // for the inner one, and in the key the '@' of the user name is stored as \A.
    dialUp->entries = {" Office VPN ", "Mobile"};
    const auto window = Window();
    Choose(*window, " Office VPN ");
    Type(*window, "anna@home");
    Password(*window).setText(QStringLiteral("pa=ss"));
    Click(*window, "CheckBox1");
    // Button2 saves and hides the window; the same encoded password goes under the entry and user
    // and into the Last section.
    Click(*window, "Button2");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(settings.KeyNames("RAS_ENTRY_Office_VPN"), std::vector<std::string>{"USER_anna\\Ahome"});
    EXPECT_EQ(settings.ReadText("RAS_ENTRY_Office_VPN", "USER_anna\\Ahome", ""),
              EncodeRasPassword("pa=ss").text);
    EXPECT_EQ(settings.Read(settings::kLastPassword), EncodeRasPassword("pa=ss").text);

    // Another window later: choosing the entry offers the user and fills the password.
    const auto later = Window();
    // An entry with no stored users leaves the user list empty; choosing an entry fills the list
    // from that entry's section.
    Choose(*later, "Mobile");
    EXPECT_EQ(Users(*later).count(), 0);
    Choose(*later, " Office VPN ");
    ASSERT_EQ(Users(*later).count(), 1);
    EXPECT_EQ(Users(*later).itemText(0), QStringLiteral("anna@home"));
    EXPECT_EQ(Users(*later).currentText(), QStringLiteral("anna@home"));
    EXPECT_EQ(Password(*later).text(), QStringLiteral("pa=ss"));
}

TEST_F(RasDialerFormTest, SaveSettingsStoresPasswordsAsTheBoxesSay)
{
    struct Case {
        const char* name;
        const char* userName;
        bool savePassword;
        bool perUserStored;
        const char* lastPassword;  // "" or "encoded"
    };
    // A user name of blanks only gets no per-user key, but the Last password is still kept; an
    // unticked box stores neither. Entry and user name go into Last in every row, blanks included.
    const Case cases[] = {
        {"saved for the user", "anna", true, true, "encoded"},
        {"user name of blanks only", "   ", true, false, "encoded"},
        {"not saved", "anna", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own folder and store, so keys left by an earlier row cannot satisfy a
        // later one.
        QTemporaryDir dir;
        const SettingsStore store(dir.path().toStdString());
        TRasDialerForm window(m_langMgr, m_modal, store, dialUp, [] { return 0u; });
        Choose(window, "Mobile");
        Type(window, c.userName);
        Password(window).setText(QStringLiteral("pw"));
        SavePassword(window).setChecked(c.savePassword);
        Click(window, "Button2");
        EXPECT_EQ(store.KeyNames("RAS_ENTRY_Mobile").empty(), !c.perUserStored);
        EXPECT_EQ(store.Read(settings::kLastPassword),
                  std::string(c.lastPassword).empty() ? std::string() : EncodeRasPassword("pw").text);
        EXPECT_EQ(store.IsOn(settings::kLastSavePassword), c.savePassword);
        EXPECT_EQ(store.Read(settings::kLastEntryName), "Mobile");
        EXPECT_EQ(store.Read(settings::kLastUserName), c.userName);
    }
}

TEST_F(RasDialerFormTest, UntickingSavePasswordKeepsThePasswordsOfEachUser)
{
    const auto window = Window();
    Choose(*window, "Mobile");
    Type(*window, "anna");
    Password(*window).setText(QStringLiteral("first"));
    SavePassword(*window).setChecked(true);
    Click(*window, "Button2");
    // Saved again unticked: the Last password is cleared, but anna's key from the first save
    // stays, so typing anna again brings back "first".
    SavePassword(*window).setChecked(false);
    Click(*window, "Button2");
    EXPECT_EQ(settings.Read(settings::kLastPassword), "");
    EXPECT_FALSE(settings.IsOn(settings::kLastSavePassword));

    Type(*window, "bob");
    EXPECT_EQ(Password(*window).text(), QString()) << "bob has none stored";
    Type(*window, "anna");
    EXPECT_EQ(Password(*window).text(), QStringLiteral("first"));
}

TEST_F(RasDialerFormTest, ChoosingAUserShowsTheStoredPasswordOrTheDecodingError)
{
    // Four users: an encoded password, "*" meaning none, a value that does not decode, and an
    // empty password encoded with an extra argument.
    Write("RAS_ENTRY_Mobile", "USER_anna", EncodeRasPassword("anna's").text);
    Write("RAS_ENTRY_Mobile", "USER_nobody", "*");
    Write("RAS_ENTRY_Mobile", "USER_broken", "12x45");
    Write("RAS_ENTRY_Mobile", "USER_empty", EncodeRasPassword("", 4711).text);
    const auto window = Window();
    Choose(*window, "Mobile");
    EXPECT_EQ(Users(*window).count(), 4);
    EXPECT_EQ(Password(*window).text(), QStringLiteral("anna's")) << "the first user is taken";

    Type(*window, "nobody");
    EXPECT_EQ(Password(*window).text(), QString()) << "\"*\" means none";
    Password(*window).setText(QStringLiteral("typed"));
    // A decode error is shown once as a message, and the text typed before is kept instead of
    // cleared.
    Type(*window, "broken");
    EXPECT_EQ(boxes, std::vector<std::string>{"'12x45' is not a valid integer value"});
    EXPECT_EQ(Password(*window).text(), QStringLiteral("typed")) << "the field keeps its text";
    Type(*window, "empty");
    EXPECT_EQ(Password(*window).text(), QString());
}

TEST_F(RasDialerFormTest, AnEmptyPasswordIsStoredAsFiveGroupsThatDecodeToNothing)
{
    const auto window = Window();
    Choose(*window, "Mobile");
    Type(*window, "anna");
    SavePassword(*window).setChecked(true);
    Click(*window, "Button2");
    // An empty password is stored as 25 characters, all digits, which decode back to the empty
    // string without error.
    const std::string stored = settings.Read(settings::kLastPassword);
    EXPECT_EQ(stored.size(), 25u) << stored;
    EXPECT_EQ(stored.find_first_not_of("0123456789"), std::string::npos) << stored;
    const RasPasswordResult decoded = DecodeRasPassword(stored);
    EXPECT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.text, "");
}

TEST_F(RasDialerFormTest, AutoConnectChangesOnlyWhenSaved)
{
    const auto window = Window();
    window->show();
    // Auto Connect is committed only by Button2: ticked then closed, AutoConnect() stays false;
    // after a save, unticked then closed, it stays true.
    Click(*window, "CheckBox2");
    EXPECT_TRUE(SavePassword(*window).isChecked()) << "ticking Auto Connect keeps the password";
    EXPECT_FALSE(window->AutoConnect());
    window->close();
    EXPECT_FALSE(window->AutoConnect()) << "closed without saving";

    window->show();
    Click(*window, "Button2");
    EXPECT_TRUE(window->AutoConnect());
    window->show();
    Click(*window, "CheckBox2");
    EXPECT_TRUE(SavePassword(*window).isChecked()) << "unticking changes nothing else";
    window->close();
    EXPECT_TRUE(window->AutoConnect());
}

TEST_F(RasDialerFormTest, NewConnectionReadsTheListAgainOrSaysThereIsNoEditor)
{
    // Button1 asks the phonebook to open its editor. Calling the kept editorEnded makes the window
    // read the list again, and the entry shown before stays selected.
    const auto window = Window();
    Choose(*window, "Mobile");
    Click(*window, "Button1");
    ASSERT_TRUE(dialUp->editorEnded);
    dialUp->entries = {"Fresh", "Mobile", "Office VPN"};
    dialUp->editorEnded();
    EXPECT_EQ(Entries(*window).count(), 3);
    EXPECT_EQ(Entries(*window).currentText(), QStringLiteral("Mobile")) << "the entry shown stays";
    EXPECT_TRUE(boxes.empty());

    // With no editor, CreatePhonebookEntry returns false and the window's only message names
    // nm-connection-editor.
    dialUp->editorInstalled = false;
    Click(*window, "Button1");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes.front().find("nm-connection-editor"), std::string::npos) << boxes.front();
}

TEST_F(RasDialerFormTest, WithoutNetworkManagerTheListIsEmptyAndTheWindowSaysWhy)
{
    Write("Last", "EntryName", "Mobile");
    const std::vector<std::string> phonebook = dialUp->entries;
    dialUp->entries = {};
    // A read problem with no entries: Label4 becomes visible with a line mentioning
    // NetworkManager, yet the Last entry is still dialled, with an empty user and password.
    dialUp->problem = "org.freedesktop.DBus.Error.ServiceUnknown";
    const auto window = Window();
    window->ShowOver(nullptr);
    EXPECT_EQ(Entries(*window).count(), 0);
    const QLabel* line = Child<QLabel>(*window, "Label4");
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().contains(QStringLiteral("NetworkManager"))) << line->text().toStdString();
    window->DialConnection();
    EXPECT_EQ(dialUp->dialled, std::vector<std::string>{"Mobile||"})
        << "the entry saved last is still dialled";

    // NetworkManager has come up since: showing the window again reads the list.
    window->hide();
    dialUp->entries = phonebook;
    dialUp->problem.clear();
    window->ShowOver(nullptr);
    EXPECT_EQ(Entries(*window).count(), 2);
    EXPECT_EQ(Entries(*window).currentText(), QStringLiteral("Mobile"));
    EXPECT_FALSE(line->isVisible());
}

TEST_F(RasDialerFormTest, DialledBeforeTheListCameItDialsTheEntrySavedLast)
{
    Write("Last", "EntryName", "Mobile");
    // The listing is held in pending, so DialConnection runs before the list arrives and falls
    // back to the Last entry; delivering the listing afterwards selects that entry.
    dialUp->waiting = true;
    const auto window = Window();
    window->DialConnection();
    EXPECT_EQ(dialUp->dialled, std::vector<std::string>{"Mobile||"});
    dialUp->pending(PhonebookListing{dialUp->entries, {}});
    EXPECT_EQ(Entries(*window).currentText(), QStringLiteral("Mobile"));
}

TEST_F(RasDialerFormTest, ProgressOfTheDialReachesTheWindow)
{
    const auto window = Window();
    // The progress callback handed to DialConnection turns each DialProgress into one
    // DialStateChanged emission, carrying both numbers unchanged, here 4 and 9.
    QSignalSpy states(window.get(), &TRasDialerForm::DialStateChanged);
    window->DialConnection();
    ASSERT_TRUE(dialUp->lastProgress);
    dialUp->lastProgress(DialProgress{4, 9});
    ASSERT_EQ(states.count(), 1);
    EXPECT_EQ(states.front().value(0).toUInt(), 4u);
    EXPECT_EQ(states.front().value(1).toUInt(), 9u);
    EXPECT_TRUE(boxes.empty()) << "the window does not act on it";
}

}  // namespace
