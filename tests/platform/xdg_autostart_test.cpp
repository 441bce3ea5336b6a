/*
 * Checks how desktop-entry Exec values are written and read, and how XdgAutostart keeps its entry
 * in the autostart folder it is given. DesktopEntryExecValue quotes and escapes arguments, and
 * ParseDesktopEntryExec must give the same arguments back. XdgAutostart writes, reads and removes
 * quorvel.desktop, and reports a command only for an entry whose Exec lies in the Desktop Entry
 * group, is a single path and is not hidden. A file blocking the folder checks that a failed write
 * returns a reason.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/desktop_entry_exec.h"
#include "platform/linux/xdg_autostart.h"

namespace quorvel {
namespace {

using Arguments = std::vector<std::string>;

struct ExecCase {
    const char* name;
    Arguments arguments;
    const char* value;  // as it stands in the file
};

class DesktopEntryExec : public testing::TestWithParam<ExecCase> {};

TEST_P(DesktopEntryExec, WritesAndReadsBack)
{
    // Both directions per case: writing must give the stored text, and parsing that text must give
    // the arguments back.
    EXPECT_EQ(DesktopEntryExecValue(GetParam().arguments), GetParam().value);
    EXPECT_EQ(ParseDesktopEntryExec(GetParam().value), std::optional<Arguments>(GetParam().arguments));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DesktopEntryExec,
    testing::Values(
        ExecCase{"Plain", {"/usr/bin/quorvel"}, "/usr/bin/quorvel"},
        ExecCase{"Blanks", {"/home/anna/My Programs/quorvel"}, "\"/home/anna/My Programs/quorvel\""},
        ExecCase{"Percent", {"/opt/100%/quorvel"}, "/opt/100%%/quorvel"},
        ExecCase{"QuoteAndDollar", {"/opt/a\"b$c/q"}, "\"/opt/a\\\\\"b\\\\$c/q\""},
        ExecCase{"Backslash", {"/opt/a\\b/q"}, "\"/opt/a\\\\\\\\b/q\""},
        ExecCase{"LineBreak", {"/opt/a\nb/q"}, "\"/opt/a\\nb/q\""},
        ExecCase{
            "TwoArguments", {"/usr/bin/q", "--data-dir", "/tmp/x y"}, "/usr/bin/q --data-dir \"/tmp/x y\""}),
    [](const testing::TestParamInfo<ExecCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DesktopEntryExecParse, FieldCodesAreDroppedAndOpenQuotesRefused)
{
    // %U is a field code and is dropped, adding no argument.
    EXPECT_EQ(ParseDesktopEntryExec("/usr/bin/q %U"), std::optional<Arguments>(Arguments{"/usr/bin/q"}));
    // In the file this is \s before the path: the escape turns into a blank before splitting, so
    // it only separates and adds no argument.
    EXPECT_EQ(ParseDesktopEntryExec("\\s/usr/bin/q"), std::optional<Arguments>(Arguments{"/usr/bin/q"}));
    // An unclosed quote makes the whole value invalid.
    EXPECT_EQ(ParseDesktopEntryExec("\"/usr/bin/q"), std::nullopt);
}

class XdgAutostartTest : public testing::Test {
protected:
    // QFile::encodeName turns the path into the encoding of the file system.
    std::string Folder() const { return QFile::encodeName(m_dir.filePath("autostart")).toStdString(); }
    QString EntryPath() const { return m_dir.filePath("autostart/quorvel.desktop"); }

    void WriteEntry(const QByteArray& contents) const
    {
        QDir().mkpath(m_dir.filePath("autostart"));
        QFile file(EntryPath());
        // An ASSERT in a void helper only ends this helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QByteArray Entry() const
    {
        QFile file(EntryPath());
        // A missing entry reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(XdgAutostartTest, EntryIsWrittenAndRemoved)
{
    XdgAutostart autostart(Folder());
    // No entry yet reads as an empty command.
    EXPECT_EQ(autostart.AutostartCommand(), "");
    // SetAutostart returns an empty string on success and a reason otherwise.
    EXPECT_EQ(autostart.SetAutostart("/opt/quorvel/quorvel"), "");
    EXPECT_EQ(autostart.AutostartCommand(), "/opt/quorvel/quorvel");
    const QByteArray entry = Entry();
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    EXPECT_TRUE(entry.contains("\nExec=/opt/quorvel/quorvel\n"));

    EXPECT_EQ(autostart.ClearAutostart(), "");
    EXPECT_FALSE(QFile::exists(EntryPath())) << "a flag that switches it off is not honoured everywhere";
    EXPECT_EQ(autostart.AutostartCommand(), "");
    EXPECT_EQ(autostart.ClearAutostart(), "") << "nothing to remove is no failure";
}

TEST_F(XdgAutostartTest, PathWithBlanksRoundTrips)
{
    XdgAutostart autostart(Folder());
    const std::string path = "/home/anna/My Programs/100% quorvel";
    ASSERT_EQ(autostart.SetAutostart(path), "");
    EXPECT_EQ(autostart.AutostartCommand(), path);
    // The blank forces quotes and the percent is doubled in the file; AutostartCommand undoes
    // both.
    EXPECT_TRUE(Entry().contains("\nExec=\"/home/anna/My Programs/100%% quorvel\"\n"));
}

struct ForeignEntryCase {
    const char* name;
    const char* contents;
    const char* command;
};

class XdgAutostartEntries : public XdgAutostartTest, public testing::WithParamInterface<ForeignEntryCase> {};

TEST_P(XdgAutostartEntries, ReadsWhatTheSessionWouldStart)
{
    WriteEntry(GetParam().contents);
    // A fresh XdgAutostart reads the file the test wrote; a hidden entry, an Exec with arguments
    // or in another group, or no Exec at all gives an empty command.
    EXPECT_EQ(XdgAutostart(Folder()).AutostartCommand(), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, XdgAutostartEntries,
    testing::Values(
        ForeignEntryCase{"OtherPath", "[Desktop Entry]\nType=Application\nExec=/usr/bin/quorvel\n",
                         "/usr/bin/quorvel"},
        ForeignEntryCase{"Hidden", "[Desktop Entry]\nExec=/opt/quorvel/quorvel\nHidden=true\n", ""},
        ForeignEntryCase{"WithArguments", "[Desktop Entry]\nExec=/opt/quorvel/quorvel --dry-run\n", ""},
        ForeignEntryCase{"ExecOfAnotherGroup",
                         "[Desktop Entry]\nType=Application\n[Desktop Action x]\nExec=/opt/quorvel/quorvel\n",
                         ""},
        ForeignEntryCase{"BlanksAroundKeys", "[Desktop Entry]\nExec = /opt/quorvel/quorvel\n",
                         "/opt/quorvel/quorvel"},
        ForeignEntryCase{"NoExec", "[Desktop Entry]\nType=Application\n", ""}),
    [](const testing::TestParamInfo<ForeignEntryCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST_F(XdgAutostartTest, UnwritableFolderSaysWhy)
{
    // A file where the folder should be: nothing can be created below it.
    QFile blocker(m_dir.filePath("autostart"));
    // A plain file named autostart blocks the folder of the same name.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgAutostart autostart(Folder());
    // The failure comes with a reason, and nothing is left to read back.
    EXPECT_NE(autostart.SetAutostart("/opt/quorvel/quorvel"), "");
    EXPECT_EQ(autostart.AutostartCommand(), "");
}

}  // namespace
}  // namespace quorvel
