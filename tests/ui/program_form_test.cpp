/*
 * Exercises the program chooser dialog, TProgramForm, through its widgets. Open builds each form
 * and wires it to three things: the recording platform's launcher, a ModalHost whose hook records
 * every message text and answers from a queue, and a file-choice callback that records each
 * FileChoice and returns m_answer. Tests then press buttons or fill line edits found by object
 * name. They check the box texts, the dialog result, the recorded launcher requests and the
 * recorded messages. Open must run before Edit or Press, since both look children up in m_form.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "support/ui_test_support.h"
#include "ui/editor/program_form.h"
#include "ui/lang/lang_mgr.h"
#include "ui/modal/modal_host.h"

using namespace quorvel;

namespace {

// The chooser dialog over the recording backend, with a file choice the test answers.
class ProgramFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Widgets need a QApplication to exist before any form is built.
        test::EnsureApplication();
        // Every message box the form raises goes through this hook instead of appearing on screen:
        // its text is kept in m_boxes and the returned int stands for the button pressed.
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_boxes << box.text();
            // With the queue empty the answer is Ok, so tests that expect no question, or accept
            // the default, need not fill m_answers.
            if (m_answers.empty()) {
                return int(QMessageBox::Ok);
            }
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }

    TProgramForm& Open(const QString& displayText = {}, const QString& programValue = {})
    {
        // Assigning to the unique_ptr destroys any form an earlier Open made, so a test can open a
        // fresh dialog twice. The lambda answers with whatever m_answer holds at the moment of the
        // press, so tests set m_answer before pressing a browse button.
        m_form = std::make_unique<TProgramForm>(
            nullptr, m_langMgr, m_modal, *m_platform.services.launcher,
            [this](QWidget&, const FileChoice& choice) {
                m_choices.push_back(choice);
                return m_answer;
            },
            displayText, programValue);
        return *m_form;
    }

    QLineEdit* Edit(const char* name) const
    {
        // These tests rely on the form naming its program box Edit2, its parameter box Edit1 and
        // its buttons as pressed below.
        return m_form->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    void Press(const char* name) const
    {
        m_form->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

    // A file in a folder of the test's own, runnable or not.
    QString MakeFile(const QString& name, bool executable)
    {
        // The file lives in m_dir, which goes away with the fixture, so the OK cases can point at
        // a real runnable file and a real non-runnable one.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // Only owner bits are set; without ExeOwner the file exists but cannot be run, which is
        // the NotExecutable case.
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) {
            permissions |= QFile::ExeOwner;
        }
        file.setPermissions(permissions);
        return path;
    }

    TLangMgr m_langMgr{LangMgrConfig{}};
    ModalHost m_modal;
    QStringList m_boxes;
    std::deque<int> m_answers;  // the message boxes' answers in turn; OK when none is left
    QTemporaryDir m_dir;
    test::RecordedPlatform m_platform;
    std::unique_ptr<TProgramForm> m_form;
    std::vector<FileChoice> m_choices;
    QString m_answer;  // empty: the user cancels the file choice
};

// One row per split case: the two strings passed to Open, then the texts expected in the program
// box (Edit2) and the parameter box (Edit1).
struct SplitCase {
    const char* name;
    const char* displayText;
    const char* programValue;
    const char* program;
    const char* parameters;
};

class ProgramFormSplitTest : public ProgramFormTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(ProgramFormSplitTest, ShowsTheEditorsProgramValueSplitAtItsFirstBar)
{
    const SplitCase& c = GetParam();
    Open(QString::fromUtf8(c.displayText), QString::fromUtf8(c.programValue));
    EXPECT_EQ(Edit("Edit2")->text(), QString::fromUtf8(c.program));
    EXPECT_EQ(Edit("Edit1")->text(), QString::fromUtf8(c.parameters));
}

// Traced for FirstBarSeparates: "C:\p.exe | a | b" splits at its first bar only, giving program
// C:\p.exe and parameters "a | b" with the later bar kept. The lambda turns each case name into
// the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Values, ProgramFormSplitTest,
    ::testing::Values(
        SplitCase{"WithParameters", "C:\\Tools\\a.exe -x", "C:\\Tools\\a.exe | -x", "C:\\Tools\\a.exe", "-x"},
        SplitCase{"FirstBarSeparates", "C:\\p.exe a | b", "C:\\p.exe | a | b", "C:\\p.exe", "a | b"},
        SplitCase{"EndsWithSeparator", "/usr/bin/xterm ", "/usr/bin/xterm | ", "/usr/bin/xterm", ""},
        SplitCase{"NoSeparatorIsAllProgram", "/usr/bin/xclock", "/usr/bin/xclock", "/usr/bin/xclock", ""},
        SplitCase{"NoProgramChosen", "", "", "", ""},
        // The display text says whether there is a program at all.
        SplitCase{"EmptyDisplayTextLeavesBoxesEmpty", "", "x | y", "", ""}),
    [](const ::testing::TestParamInfo<SplitCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The program browse button asks once, with the Program caption and two filters, the first limited
// to executables, and puts the returned path into Edit2 whole; a later press answered with an
// empty string leaves Edit2 untouched.
TEST_F(ProgramFormTest, ProgramChooserOffersProgramsThenEverythingAndTakesTheFullPath)
{
    Open();
    m_answer = QStringLiteral("/opt/tools/backup");
    Press("suiButton1");
    ASSERT_EQ(m_choices.size(), 1u);
    EXPECT_EQ(m_choices[0].box, QStringLiteral("Program"));
    EXPECT_TRUE(m_choices[0].firstFilterExecutablesOnly);
    EXPECT_EQ(m_choices[0].nameFilters,
              (QStringList{QStringLiteral("Programs (*)"), QStringLiteral("*.* (*)")}));
    EXPECT_EQ(Edit("Edit2")->text(), QStringLiteral("/opt/tools/backup"));

    m_answer.clear();
    Press("suiButton1");
    EXPECT_EQ(Edit("Edit2")->text(), QStringLiteral("/opt/tools/backup"))
        << "a cancelled choice changes nothing";
}

// The parameter browse button offers only the all-files filter and overwrites Edit1 with the
// chosen path, while Edit2 keeps the program split from the value given to Open.
TEST_F(ProgramFormTest, ParameterFileReplacesWhateverWasTyped)
{
    Open(QStringLiteral("/usr/bin/vlc --fullscreen"), QStringLiteral("/usr/bin/vlc | --fullscreen"));
    m_answer = QStringLiteral("/home/u/film.mkv");
    Press("suiButton2");
    ASSERT_EQ(m_choices.size(), 1u);
    EXPECT_EQ(m_choices[0].box, QStringLiteral("Parameters"));
    EXPECT_FALSE(m_choices[0].firstFilterExecutablesOnly);
    EXPECT_EQ(m_choices[0].nameFilters, (QStringList{QStringLiteral("*.* (*)")}));
    EXPECT_EQ(Edit("Edit1")->text(), QStringLiteral("/home/u/film.mkv"));
    EXPECT_EQ(Edit("Edit2")->text(), QStringLiteral("/usr/bin/vlc"));
}

// A chosen path holding '*', the field separator, is not put into the program box, which therefore
// stays empty.
TEST_F(ProgramFormTest, ChosenFileWhoseNameHoldsTheFieldSeparatorIsRefused)
{
    Open();
    m_answer = QStringLiteral("/tmp/odd*name");
    Press("suiButton1");
    EXPECT_EQ(Edit("Edit2")->text(), QString());
}

// An empty program box makes no launcher request; with both boxes filled, the one request is the
// program, a space, then the parameter text unchanged, quotes included.
TEST_F(ProgramFormTest, TestStartsTheProgramWithItsParametersAndNothingWithoutOne)
{
    Open();
    Press("test");
    EXPECT_TRUE(m_platform.Requests().isEmpty()) << "an empty program box does nothing";

    Edit("Edit2")->setText(QStringLiteral("/usr/bin/xmessage"));
    Edit("Edit1")->setText(QStringLiteral("-center \"two words\""));
    Press("test");
    EXPECT_EQ(m_platform.Requests(),
              QStringList{QStringLiteral("StartProgram /usr/bin/xmessage -center \"two words\"")});
    EXPECT_TRUE(m_boxes.isEmpty()) << "a program that starts needs no word";
}

// SetStartProgramResult(false) makes the recording launcher report failure, and the form answers
// with exactly one message naming the program path.
TEST_F(ProgramFormTest, TestSaysSoWhenTheProgramCannotBeStarted)
{
    Open();
    m_platform.backend.launcher->SetStartProgramResult(false);
    Edit("Edit2")->setText(QStringLiteral("/media/usb/tool"));
    Press("test");
    EXPECT_EQ(m_boxes, QStringList{QStringLiteral("The program /media/usb/tool could not be started.")});
}

// One row per OK case; asked says whether pressing OK should raise the question about a program
// that cannot be found.
struct FoundCase {
    const char* name;
    const char* program;  // "@x" stands for the file x in the test's folder
    bool asked;
};

class ProgramFormOkTest : public ProgramFormTest, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(ProgramFormOkTest, AsksBeforeKeepingAProgramThatCannotBeFound)
{
    const FoundCase& c = GetParam();
    // Both files are made for every case, so each '@' entry resolves to a real path inside m_dir.
    MakeFile(QStringLiteral("tool"), true);
    MakeFile(QStringLiteral("notes.txt"), false);
    QString program = QString::fromUtf8(c.program);
    if (program.startsWith(QLatin1Char('@'))) {
        program = m_dir.filePath(program.mid(1));
    }

    // Cancel keeps the chooser open with the texts as they were.
    Open();
    Edit("Edit2")->setText(program);
    // The single Cancel answers the question; when no question comes it stays unused and the form
    // closes as Accepted.
    m_answers = {QMessageBox::Cancel};
    Press("Button2");
    if (c.asked) {
        ASSERT_EQ(m_boxes.size(), 1);
        EXPECT_EQ(
            m_boxes[0],
            QStringLiteral("The program %1 was not found or cannot be run. Keep it anyway?").arg(program));
        EXPECT_NE(m_form->result(), QDialog::Accepted);
        EXPECT_EQ(Edit("Edit2")->text(), program);
    } else {
        EXPECT_TRUE(m_boxes.isEmpty());
        EXPECT_EQ(m_form->result(), QDialog::Accepted);
    }

    // OK keeps it: the drive it lives on may just not be mounted.
    Open();
    // This second Open leaves m_answers empty, so the hook answers Ok and the program is kept as
    // typed even when it cannot be found.
    Edit("Edit2")->setText(program);
    Press("Button2");
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
    EXPECT_EQ(m_form->Program(), program);
}

// Traced: "sh" is no path but is found on the search path, so no question; "/usr/bin" exists but
// is a folder and "no-such-program-here" is found nowhere, so both are asked about; an empty box
// is never asked about.
INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramFormOkTest,
    ::testing::Values(FoundCase{"Executable", "@tool", false}, FoundCase{"OnThePath", "sh", false},
                      FoundCase{"NoneChosen", "", false}, FoundCase{"Missing", "@gone", true},
                      FoundCase{"NotExecutable", "@notes.txt", true}, FoundCase{"Folder", "/usr/bin", true},
                      FoundCase{"NotOnThePath", "no-such-program-here", true}),
    [](const ::testing::TestParamInfo<FoundCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ProgramFormTest, BoxesRefuseTheFieldSeparatorWhenTyped)
{
    Open();
    // Each character arrives as a typed key; the '*' in the middle is dropped from both boxes
    // while the letters around it stay.
    for (const char* name : {"Edit2", "Edit1"}) {
        QTest::keyClicks(Edit(name), QStringLiteral("a*b"));
        EXPECT_EQ(Edit(name)->text(), QStringLiteral("ab")) << name;
    }
}

// Button2 is OK and Button1 is Cancel, each closing the dialog with Accepted or Rejected.
TEST_F(ProgramFormTest, OkAndCancelCloseWithTheirResult)
{
    Open();
    Press("Button2");
    EXPECT_EQ(m_form->result(), QDialog::Accepted);
    Open();
    Press("Button1");
    EXPECT_EQ(m_form->result(), QDialog::Rejected);
}

}  // namespace
