/*
 * Drives the lock-password dialog, TSetPWForm, through its three edit fields and its OK button,
 * Button1, against a SettingsStore kept in a temporary directory. A ModalHost box hook records the
 * text and caption of every message box and answers each one with the case's reply. Each
 * parameterized case first seeds the stored password, then checks the box texts shown in order,
 * whether the dialog accepted, and the scrambled value left in the store. A second test checks the
 * labels, whether the old-password row shows, and the geometry with and without a stored password.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "core/security/scramble_password.h"
#include "core/settings/settings_register.h"
#include "core/settings/settings_store.h"
#include "support/ui_test_support.h"
#include "ui/lang/lang_mgr.h"
#include "ui/lock/set_pw_form.h"
#include "ui/modal/modal_host.h"

using namespace quorvel;

namespace {

// The expected texts are compared exactly with QMessageBox::text(), so any change of wording in
// the form breaks these cases.
const QString kOldWrong = QStringLiteral("The old password is wrong!");
const QString kInconsistent = QStringLiteral("The two passwords are inconsistent!");
const QString kConfirm = QStringLiteral("Confirm change this password?");
// At 2100 bytes this is longer than the 2047-byte cut described at the TooLongToStore case.
const std::string kLongPassword(2100, 'a');
const QString kUnstorable = QStringLiteral("This password cannot be stored. Please choose another one.");

// One row of the table: what is stored beforehand, what is typed, and what should follow.
struct SetCase {
    const char* name;
    const char* stored;  // the password already set; nullptr: none
    const char* oldText;
    const char* newText;
    const char* again;
    // The box hook returns this for every box, error boxes included, not only for the
    // confirmation.
    QMessageBox::StandardButton answer;  // to the confirmation, when it comes
    QStringList boxes;                   // texts shown, in order
    // Compared with form.result() == QDialog::Accepted after the click.
    bool closes;
    const char* storedAfter;  // the password then set; nullptr: none (the key's value empty)
};

class SetPasswordDialog : public ::testing::TestWithParam<SetCase> {
protected:
    // The application must exist before any widget is made; if the temporary directory is invalid,
    // the test stops before the store is built.
    void SetUp() override
    {
        test::EnsureApplication();
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<SettingsStore>(m_dir.path().toStdString());
        // The hook calls GetParam(), which is valid here because the fixture only runs as a
        // TEST_P.
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_boxes << box.text();
            m_captions << box.windowTitle();
            return int(GetParam().answer);
        });
    }

    // Finds a field by its object name (Edit1 to Edit3 in the form) and decodes the text as UTF-8.
    static void Type(TSetPWForm& form, const char* field, const char* text)
    {
        form.findChild<QLineEdit*>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
    }

    // Declared before m_settings, so it is destroyed after the store, and the directory is removed
    // only once the store is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    TLangMgr m_langMgr{LangMgrConfig{}};
    ModalHost m_modal;
    QStringList m_boxes;
    QStringList m_captions;
};

TEST_P(SetPasswordDialog, ChecksAskAndStore)
{
    const SetCase& c = GetParam();
    // Seeded through ScramblePassword, so the stored form matches what the dialog itself writes
    // and compares.
    if (c.stored != nullptr) {
        ASSERT_TRUE(m_settings->Write(settings::kLockPassword, ScramblePassword(c.stored)).ok());
    }
    // Captured so unchanged cases can be recognised below.
    const std::string before = m_settings->Read(settings::kLockPassword);
    TSetPWForm form(nullptr, m_langMgr, m_modal, *m_settings);
    Type(form, "Edit1", c.oldText);
    Type(form, "Edit2", c.newText);
    Type(form, "Edit3", c.again);
    // The click runs the checks synchronously; every box it opens goes through the hook and is
    // answered at once.
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();

    EXPECT_EQ(m_boxes, c.boxes);
    for (const QString& caption : m_captions) {
        EXPECT_EQ(caption, "Lock Password");
    }
    EXPECT_EQ(form.result() == QDialog::Accepted, c.closes);
    // A null storedAfter expects an empty value: for example, RemovedByEmptyNew clears the key
    // rather than storing a scrambled empty password.
    const std::string expected = c.storedAfter == nullptr ? "" : ScramblePassword(c.storedAfter);
    EXPECT_EQ(m_settings->Read(settings::kLockPassword), expected);
    // When nothing changed, the form must not report a store; for example, FirstPasswordCancelled
    // starts and ends with "".
    if (expected == before) {
        EXPECT_FALSE(form.Stored());
    }
}

// Test names come from SetCase::name, so each name must be unique and valid as a gtest identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetPasswordDialog,
    ::testing::Values(
        SetCase{"NothingSetNothingTyped", nullptr, "", "", "", QMessageBox::Ok, {}, true, nullptr},
        SetCase{"FirstPassword", nullptr, "", "abc", "abc", QMessageBox::Ok, {kConfirm}, true, "abc"},
        SetCase{"FirstPasswordCancelled",
                nullptr,
                "",
                "abc",
                "abc",
                QMessageBox::Cancel,
                {kConfirm},
                true,
                nullptr},
        SetCase{"Inconsistent", nullptr, "", "abc", "abd", QMessageBox::Ok, {kInconsistent}, false, nullptr},
        SetCase{"OldWrongLetterCase",
                "secret",
                "Secret",
                "new",
                "new",
                QMessageBox::Ok,
                {kOldWrong},
                false,
                "secret"},
        SetCase{"OldWrongEmpty", "secret", "", "", "", QMessageBox::Ok, {kOldWrong}, false, "secret"},
        SetCase{"Changed", "secret", "secret", "other", "other", QMessageBox::Ok, {kConfirm}, true, "other"},
        SetCase{"RemovedByEmptyNew", "secret", "secret", "", "", QMessageBox::Ok, {kConfirm}, true, nullptr},
        // The settings file reads values back cut at 2047 bytes: stored, it would never match.
        SetCase{"TooLongToStore",
                "secret",
                "secret",
                kLongPassword.c_str(),
                kLongPassword.c_str(),
                QMessageBox::Ok,
                {kConfirm, kUnstorable},
                false,
                "secret"}),
    [](const ::testing::TestParamInfo<SetCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Builds the form twice on one store: first with no password, then after writing one, so the
// second form reads the new value.
TEST(SetPasswordLayout, OldPasswordRowOnlyWhenOneIsSet)
{
    test::EnsureApplication();
    QTemporaryDir dir;
    const SettingsStore store(dir.path().toStdString());
    TLangMgr langMgr{LangMgrConfig{}};
    const ModalHost modal;
    for (const bool set : {false, true}) {
        if (set) {
            ASSERT_TRUE(store.Write(settings::kLockPassword, ScramblePassword("x1")).ok());
        }
        TSetPWForm form(nullptr, langMgr, modal, store);
        EXPECT_EQ(form.windowTitle(), "Lock Password");
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label1"))->text(), "Old Password:");
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label2"))->text(), "New Password:");
        EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label3"))->text(), "Re-enter:");
        auto* old = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        EXPECT_EQ(old->isVisibleTo(&form), set);
        EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Edit2"))->echoMode(), QLineEdit::Password);
        const auto* ok = form.findChild<QPushButton*>(QStringLiteral("Button1"));
        if (set) {
            // With a password set, the rows sit 32 pixels apart: Edit1 at 48, Edit3 at 112, and OK
            // at 144.
            EXPECT_EQ(old->y(), 48);
            EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Edit3"))->y(), 112);
            EXPECT_EQ(ok->y(), 144);
            EXPECT_EQ(form.height(), 173);
        } else {
            EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("Edit2"))->y(), 48);
            EXPECT_EQ(ok->y(), 112);
            EXPECT_EQ(form.height(), 141);
        }
    }
}

}  // namespace
