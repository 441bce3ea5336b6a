#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings_register.h"
#include "support/main_window_fixture.h"
#include "ui/macro/macro_form.h"

using namespace quorvel;

namespace {

// The macro dialog over the recording backend: the test plays the recorder's reports and
// answers the file boxes and message boxes.
class MacroFormTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_modal.SetBoxHook([this](QMessageBox& box) {
            m_boxes << box.text();
            if (m_answers.empty()) {
                return int(QMessageBox::Ok);
            }
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }

    TMacroForm& Open(const QString& macroFile = {})
    {
        m_form = std::make_unique<TMacroForm>(
            nullptr,
            MacroFormServices{m_langMgr, m_modal, m_platform.services, m_settings.get(), m_dir.path(),
                              [this](QWidget&, const MacroFileBox& box) {
                                  m_fileBoxes.push_back(box);
                                  if (m_chosen.empty()) {
                                      return QString();
                                  }
                                  const QString chosen = m_chosen.front();
                                  m_chosen.pop_front();
                                  return chosen;
                              }},
            macroFile);
        return *m_form;
    }

    template <typename Widget = QPushButton>
    Widget* Find(const char* name) const
    {
        auto* widget = m_form->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    bool Shown(const char* name) const { return !Find<QWidget>(name)->isHidden(); }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    void WriteMacro(const QString& path, const QByteArray& contents) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Report(int code, std::uint32_t flags = 0, int x = 0, int y = 0) const
    {
        m_platform.backend.macroRecorder->Report(RecordedInput{code, flags, x, y, {}});
    }

    std::unique_ptr<TMacroForm> m_form;
    QStringList m_boxes;
    std::deque<int> m_answers;
    std::deque<QString> m_chosen;
    std::vector<MacroFileBox> m_fileBoxes;
};

// Each line without its time, which depends on when the events came.
std::vector<std::string> WithoutTimes(const std::vector<std::string>& lines)
{
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rest.push_back(lines[i].substr(lines[i].find(' ')));
    }
    return rest;
}

TEST_F(MacroFormTest, OpensEmptyOrOnTheEditorsMacroFile)
{
    Open();
    EXPECT_TRUE(Shown("Record"));
    EXPECT_FALSE(Shown("Stop"));
    EXPECT_FALSE(Shown("Playback"));
    EXPECT_FALSE(Shown("Edit2"));
    EXPECT_EQ(m_form->windowTitle(), QStringLiteral("Keyboard/Mouse Macro"));
    EXPECT_TRUE(Find("Button1")->isDefault());

    WriteMacro(Path("notes.mco"), "/usr/bin/gedit\r\n0 K 65\r\n");
    Open(QStringLiteral("notes.mco"));  // named without a folder: the data folder's
    EXPECT_TRUE(Shown("Playback"));
    EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(Shown("Edit2"));
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), QStringLiteral("/usr/bin/gedit"));
    EXPECT_EQ(m_form->Lines(), (std::vector<std::string>{"/usr/bin/gedit", "0 K 65"}));
    EXPECT_TRUE(m_fileBoxes.empty());
}

TEST_F(MacroFormTest, RecordingTurnsReportsIntoLinesAndCtrlEscStopsAndSaves)
{
    Open();
    m_chosen = {Path("session")};
    Find("Record")->click();
    ASSERT_EQ(m_boxes, QStringList{QStringLiteral("Notice: Press CTRL+ESC to stop!")});
    EXPECT_FALSE(Shown("Record"));
    EXPECT_TRUE(Shown("Stop"));
    EXPECT_FALSE(Shown("Playback"));
    ASSERT_TRUE(m_form->Recording());

    Report(17);
    Report(65);
    Report(65, 0xC0000000U);
    Report(513, 0, 100, 200);
    Report(514, 0, 100, 200);
    Report(160, 0, 5, 6);   // a left/right modifier code of another recorder: a mouse line
    Report(170, 0, 7, 8);   // in the mouse range, without a letter
    Report(522, 0, 9, 10);  // the wheel
    Report(122);

    EXPECT_FALSE(m_form->Recording());
    EXPECT_TRUE(Shown("Record"));
    EXPECT_FALSE(Shown("Stop"));
    EXPECT_TRUE(Shown("Playback"));
    const std::vector<std::string> recorded = {" K 17",      " K 65",  " U 65", " L 100 200",
                                               " P 100 200", " M 5 6", "  7 8", "  9 10"};
    std::vector<std::string> withStop = recorded;
    withStop.push_back(" K 122");
    EXPECT_EQ(WithoutTimes(m_form->Lines()), withStop) << "the stopping key is kept, after the save";

    const QString saved = Path("session.mco");
    EXPECT_EQ(m_form->MacroFile(), saved);
    EXPECT_EQ(m_settings->Read(settings::kLastMacroFile), Path("session").toStdString());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(saved).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U) << "it holds every key typed";
    const QList<QByteArray> fileLines = Contents(saved).split('\n');
    ASSERT_EQ(fileLines.size(), int(recorded.size()) + 2);
    EXPECT_EQ(fileLines.front(), "\r");
    long long previous = -1;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const std::string line = fileLines[int(i) + 1].chopped(1).toStdString();
        EXPECT_EQ(line.substr(line.find(' ')), recorded[i]);
        const long long time = std::stoll(line.substr(0, line.find(' ')));
        EXPECT_GE(time, previous) << line;
        previous = time;
    }
    EXPECT_EQ(m_platform.Requests(), (QStringList{"HookOn", "HookOff"}));
}

TEST_F(MacroFormTest, RecordOpensTheProgramFirstAndSavesItAsLineZero)
{
    WriteMacro(Path("old.mco"), "/usr/bin/gedit\r\n");
    Open(Path("old.mco"));
    m_chosen = {Path("again.mco")};
    Find("Record")->click();
    Report(65);
    Find("Stop")->click();
    EXPECT_EQ(m_platform.Requests(), (QStringList{"StartProgram /usr/bin/gedit", "HookOn", "HookOff"}));
    EXPECT_TRUE(Contents(Path("again.mco")).startsWith("/usr/bin/gedit\r\n"));
    ASSERT_EQ(m_fileBoxes.size(), 1U);
    EXPECT_EQ(m_fileBoxes.front().purpose, MacroFileBox::Purpose::SaveMacro);
    EXPECT_EQ(m_fileBoxes.front().nameFilters, QStringList{QStringLiteral("*.mco (*.mco)")});
}

struct SaveCase {
    const char* name;
    const char* chosen;    // empty: the box is cancelled
    const char* existing;  // a file already there under the saved name; null: none
    int answer;            // to the overwrite question
    const char* saved;     // the name written, null: none
};

class MacroSaveTest : public MacroFormTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(MacroSaveTest, AppendsTheExtensionAndAsksBeforeOverwriting)
{
    const SaveCase& c = GetParam();
    (void)m_settings->Write(settings::kLastMacroFile, Path("last.mco").toStdString());
    if (c.existing != nullptr) {
        WriteMacro(Path(c.existing), "old\r\n");
    }
    Open();
    if (*c.chosen != '\0') {
        m_chosen = {Path(c.chosen)};
    }
    m_answers = {QMessageBox::Ok, c.answer};  // the notice, then the question
    Find("Record")->click();
    Report(65);
    Find("Stop")->click();

    ASSERT_EQ(m_fileBoxes.size(), 1U);
    EXPECT_EQ(m_fileBoxes.front().preset, Path("last.mco")) << "offers Last/1";
    EXPECT_EQ(m_boxes.contains(QStringLiteral("The macro file exists! Do you want to rewrite it?")),
              c.existing != nullptr);
    EXPECT_EQ(Shown("Playback"), c.saved != nullptr);
    if (c.saved == nullptr) {
        EXPECT_EQ(m_form->MacroFile(), QString());
        if (c.existing != nullptr) {
            EXPECT_EQ(Contents(Path(c.existing)), "old\r\n");
        }
        return;
    }
    EXPECT_EQ(m_form->MacroFile(), Path(c.saved));
    EXPECT_TRUE(Contents(Path(c.saved)).endsWith(" K 65\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, MacroSaveTest,
    ::testing::Values(SaveCase{"Plain", "a", nullptr, QMessageBox::Ok, "a.mco"},
                      SaveCase{"HasExtension", "b.mco", nullptr, QMessageBox::Ok, "b.mco"},
                      SaveCase{"UpperCaseExtension", "c.MCO", nullptr, QMessageBox::Ok, "c.MCO.mco"},
                      SaveCase{"OverwriteConfirmed", "d", "d.mco", QMessageBox::Ok, "d.mco"},
                      SaveCase{"OverwriteRefused", "e", "e.mco", QMessageBox::Cancel, nullptr},
                      SaveCase{"BoxCancelled", "", nullptr, QMessageBox::Ok, nullptr}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct HookErrorCase {
    HookResult result;
    const char* message;
};

class MacroHookErrorTest : public MacroFormTest, public ::testing::WithParamInterface<HookErrorCase> {};

TEST_P(MacroHookErrorTest, SaysWhyAndLeavesStopToFinish)
{
    m_platform.backend.macroRecorder->SetHookOnResult(GetParam().result);
    Open();
    Find("Record")->click();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_TRUE(m_boxes.back().startsWith(QString::fromLatin1(GetParam().message)))
        << m_boxes.back().toStdString();
    EXPECT_FALSE(m_form->Recording());
    EXPECT_TRUE(Shown("Stop"));
    EXPECT_FALSE(Shown("Record"));
    Report(65);  // nothing is watched
    m_chosen = {Path("empty")};
    Find("Stop")->click();
    EXPECT_TRUE(Shown("Record"));
    EXPECT_EQ(Contents(Path("empty.mco")), "\r\n");
    EXPECT_EQ(m_platform.Requests(), QStringList{"HookOn"}) << "nothing to unhook";
}

INSTANTIATE_TEST_SUITE_P(
    Results, MacroHookErrorTest,
    ::testing::Values(HookErrorCase{HookResult::LibraryMissing, "Can not find the DLL file"},
                      HookErrorCase{HookResult::HookFailed, "Error while create file"},
                      HookErrorCase{HookResult::NeedsX11,
                                    "Recording a keyboard/mouse macro needs an X11 session"}));

TEST_F(MacroFormTest, ClosingWhileRecordingUnhooksWithoutSaving)
{
    Open();
    Find("Record")->click();
    Report(65);
    Find("Button2")->click();
    EXPECT_EQ(m_form->result(), QDialog::Rejected);
    EXPECT_FALSE(m_form->Recording());
    EXPECT_EQ(m_platform.Requests(), (QStringList{"HookOn", "HookOff"}));
    EXPECT_TRUE(m_fileBoxes.empty());
}

TEST_F(MacroFormTest, PlaybackRestoresTheButtonsOnlyWhenTheWholeMacroPlayed)
{
    for (const bool malformed : {false, true}) {
        WriteMacro(Path("play.mco"), malformed ? "\r\n0 K 65\r\nten K 65\r\n" : "\r\n0 K 65\r\n");
        Open(Path("play.mco"));
        Find("Playback")->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(Find("Record")->isEnabled(), !malformed) << malformed;
        EXPECT_EQ(Shown("Playback"), !malformed) << malformed;
        EXPECT_FALSE(Shown("Stop"));
    }
    EXPECT_EQ(m_platform.Requests(),
              (QStringList{"ReplayMacro " + Path("play.mco"), "ReplayMacro " + Path("play.mco")}));
}

TEST_F(MacroFormTest, LoadShowsTheFileAndItsProgramAndRemembersIt)
{
    WriteMacro(Path("loaded.mco"), "/usr/bin/xterm\r\n0 K 65\r\n5 U 65\r\n");
    Open();
    m_chosen = {Path("loaded.mco")};
    Find("suiButton1")->click();
    EXPECT_EQ(m_form->MacroFile(), Path("loaded.mco"));
    EXPECT_TRUE(Shown("Playback"));
    EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), QStringLiteral("/usr/bin/xterm"));
    EXPECT_EQ(m_form->Lines().size(), 3U);
    EXPECT_EQ(m_settings->Read(settings::kLastMacroFile), Path("loaded.mco").toStdString());

    // Cancelling the box changes nothing.
    Find("suiButton1")->click();
    EXPECT_EQ(m_form->MacroFile(), Path("loaded.mco"));
}

TEST_F(MacroFormTest, RunAProgramFirstAsksForTheProgramAndUnticksOnCancel)
{
    Open();
    auto* box = Find<QCheckBox>("CheckBox1");
    box->click();  // the box is cancelled
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(Shown("Edit2"));

    m_chosen = {QStringLiteral("/usr/bin/xterm")};
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(Shown("Edit2"));
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), QStringLiteral("/usr/bin/xterm"));
    EXPECT_EQ(m_fileBoxes.back().purpose, MacroFileBox::Purpose::OpenProgram);

    box->click();
    EXPECT_FALSE(Shown("Edit2"));
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), QString());
}

}  // namespace
