/*
 * Checks, for each action in the table below, that the shipped German language file gives it one
 * name everywhere: in both main-menu captions, in the task editor's check box and in the
 * reminder's event line. The file is opened once for the whole suite. Every test reads values
 * through Value, which turns a missing key into a marker naming that key, so a missing entry fails
 * the comparison instead of matching another missing one.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ui/lang/lang_file.h"

namespace quorvel {
namespace {

// Where one action is named: the two menus, the editor's check box and the reminder's event
// line, which puts a word of its own ("Ereignis:") before the name.
struct ActionNames {
    const char* action;
    // Empty for actions that have no menu entry; the test then compares only the editor and
    // reminder texts.
    std::vector<std::string> menuKeys;  // TMainForm
    const char* editorKey;              // TTaskForm
    const char* reminderKey;            // TReminder
};

// Found by gtest through the namespace, so failure output and test names show the action instead
// of the struct's raw bytes.
void PrintTo(const ActionNames& names, std::ostream* out)
{
    *out << names.action;
}

class GermanWordingTest : public testing::TestWithParam<ActionNames> {
protected:
    static void SetUpTestSuite()
    {
        s_german = LangFile::Open(QStringLiteral(QUORVEL_SOURCE_DIR "/lang/Quorvel.DEU"));
    }
    static void TearDownTestSuite() { s_german.reset(); }

    static QString Value(const char* section, const std::string& key)
    {
        return s_german->Value(section, key).value_or(QStringLiteral("<missing %1>").arg(key.c_str()));
    }

    static std::unique_ptr<LangFile> s_german;
};

std::unique_ptr<LangFile> GermanWordingTest::s_german;

// A user who picks "Standby" in the menu must find "Standby" in the editor and in the reminder.
TEST_P(GermanWordingTest, OneActionHasOneName)
{
    const ActionNames& names = GetParam();
    ASSERT_NE(s_german, nullptr);
    // Only the editor caption and the reminder's tail are trimmed; menu captions must equal the
    // trimmed editor text exactly.
    const QString editorName = Value("TTaskForm", names.editorKey).trimmed();
    for (const std::string& key : names.menuKeys) {
        EXPECT_EQ(Value("TMainForm", key), editorName) << key;
    }
    const QString eventLine = Value("TReminder", names.reminderKey);
    // Keeps what follows the first colon, so "Ereignis: Standby" gives "Standby". With no colon,
    // indexOf gives -1 and mid(0) compares the whole line.
    EXPECT_EQ(eventLine.mid(eventLine.indexOf(u':') + 1).trimmed(), editorName) << names.reminderKey;
}

// The last argument names each instance after its action, so a failure reads as .../StandBy rather
// than a bare index.
INSTANTIATE_TEST_SUITE_P(
    Actions, GermanWordingTest,
    testing::Values(
        ActionNames{"ShutDown", {"Shutoff1.Caption", "Shutoff2.Caption"}, "CheckBox1.Caption", "ShutDown"},
        ActionNames{"Restart", {"Reboot1.Caption", "Reboot2.Caption"}, "CheckBox2.Caption", "Reboot"},
        ActionNames{"LogOff", {"Logoff1.Caption", "Logoff2.Caption"}, "CheckBox13.Caption", "LogOff"},
        ActionNames{"StandBy", {"Standby1.Caption", "Standby2.Caption"}, "CheckBox4.Caption", "StandBy"},
        ActionNames{
            "Hibernate", {"Hibernate1.Caption", "Hibernate2.Caption"}, "CheckBox5.Caption", "Hibernate"},
        ActionNames{
            "LockDesktop", {"Locksystem1.Caption", "LockSystem2.Caption"}, "CheckBox3.Caption", "LockWS"},
        ActionNames{
            "MonitorOff", {"CloseMo1.Caption", "CloseMo2.Caption"}, "CheckBox14.Caption", "CloseMonitor"},
        ActionNames{"StartProgram", {}, "CheckBox9.Caption", "OpenEXE"},
        ActionNames{"EndProcess", {}, "CheckBox10.Caption", "KillTask"},
        ActionNames{"OpenFile", {}, "CheckBox7.Caption", "Open"},
        ActionNames{"OpenUrl", {}, "CheckBox11.Caption", "Openhttp"}),
    [](const testing::TestParamInfo<ActionNames>& caseInfo) { return std::string(caseInfo.param.action); });

}  // namespace
}  // namespace quorvel
