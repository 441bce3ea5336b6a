/*
 * Checks ProfileFile, an INI-style reader and writer, against real files in a scratch folder.
 * Every read and write goes to the file as it is at that moment, so the tests change the file
 * behind the object's back through ScratchDir and then compare exact bytes. The cases cover
 * defaults for missing files or values, case-insensitive lookup, line ends and permissions on
 * write, integer parsing in ReadBool, and failed writes that leave the disk as it was.
 */
#include "core/settings/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "scratch_dir.h"

namespace quorvel {
namespace {

using testing_support::ScratchDir;

class ProfileFileTest : public testing::Test {
protected:
    ScratchDir m_dir;
    // m_dir is declared first, so it is built before m_file takes a path inside it; swapping the
    // two members would hand ProfileFile a path from a ScratchDir not yet constructed.
    ProfileFile m_file{m_dir.File("test.ini")};
};

TEST_F(ProfileFileTest, MissingFileGivesTheDefaults)
{
    EXPECT_EQ(m_file.ReadString("Option", "run", "dflt"), "dflt");
    EXPECT_TRUE(m_file.ReadBool("Option", "first", true));
    EXPECT_TRUE(m_file.ReadKeyNames("Option").empty());
    EXPECT_TRUE(m_file.ReadSectionNames().empty());
}

TEST_F(ProfileFileTest, FirstWriteCreatesAUserOnlyFileWithCrLf)
{
    ASSERT_TRUE(m_file.WriteString("Option", "run", "1").ok());
    // A file created from nothing gets CRLF line ends, with the section header before the key.
    EXPECT_EQ(m_dir.Read("test.ini"), "[Option]\r\nrun=1\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(m_file.Path().c_str(), &info), 0);
    // Only the permission bits are compared; 0600 lets just the owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST_F(ProfileFileTest, KeepsTheModeOfAnExistingFile)
{
    // Written directly with LF ends, so this file was not created by ProfileFile.
    m_dir.Write("test.ini", "[A]\nx=1\n");
    ::chmod(m_file.Path().c_str(), 0644);
    ASSERT_TRUE(m_file.WriteString("A", "x", "2").ok());
    struct stat info {};
    ASSERT_EQ(::stat(m_file.Path().c_str(), &info), 0);
    // The write keeps 0644 rather than the 0600 given to new files.
    EXPECT_EQ(info.st_mode & 0777, 0644U);
}

TEST_F(ProfileFileTest, EveryCallSeesTheFileAsItIsNow)
{
    m_dir.Write("test.ini", "[A]\nx=1\n");
    EXPECT_EQ(m_file.ReadString("A", "x", ""), "1");
    m_dir.Write("test.ini", "[A]\nx=2\ny=3\n");
    EXPECT_EQ(m_file.ReadString("A", "x", ""), "2");
    // A write works on the file's current text, not on what was read before.
    ASSERT_TRUE(m_file.WriteString("A", "z", "4").ok());
    // The added key takes the LF line end the file already uses, not the CRLF of a new file.
    EXPECT_EQ(m_dir.Read("test.ini"), "[A]\nx=2\ny=3\nz=4\n");
    // Section "a" finds "[A]", since section names match regardless of case; key names come back
    // in file order.
    EXPECT_EQ(m_file.ReadKeyNames("a"), (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(ProfileFileTest, WritesAndReadsBackThroughTheFile)
{
    m_dir.Write("test.ini", "; mine\r\n[Last]\r\nEntryName=Home\r\n");
    // The key's leading blanks are dropped, as the expected text "Password=" shows.
    ASSERT_TRUE(m_file.WriteString("Last", "   Password", "4169929411294112941129411").ok());
    ASSERT_TRUE(m_file.WriteString("RAS_ENTRY_My_ISP", "USER_john", "1").ok());
    // Both section and key are found without regard to case.
    EXPECT_EQ(m_file.ReadString("last", "password", ""), "4169929411294112941129411");
    // The comment line and the existing entry stay as they were; the new section follows a blank
    // line, and all lines keep the file's CRLF ends.
    EXPECT_EQ(m_dir.Read("test.ini"),
              "; mine\r\n[Last]\r\nEntryName=Home\r\nPassword=4169929411294112941129411\r\n"
              "\r\n[RAS_ENTRY_My_ISP]\r\nUSER_john=1\r\n");
    // Section names come back in file order, with the case they were written in.
    EXPECT_EQ(m_file.ReadSectionNames(), (std::vector<std::string>{"Last", "RAS_ENTRY_My_ISP"}));
}

// One ReadBool case: the text stored after "b=", the default passed in, and the value expected
// back.
struct BoolCase {
    const char* stored;
    bool defaultValue;
    bool expected;
};

// googletest finds this overload by argument lookup and uses it to print the parameter of a
// failing case.
void PrintTo(const BoolCase& c, std::ostream* os)
{
    *os << testing::PrintToString(std::string(c.stored))
        << (c.defaultValue ? " default true" : " default false");
}

class ProfileFileBool : public testing::TestWithParam<BoolCase> {};

TEST_P(ProfileFileBool, ReadsIntegerText)
{
    ScratchDir dir;
    dir.Write("b.ini", std::string("[S]\nb=") + GetParam().stored + "\n");
    EXPECT_EQ(ProfileFile(dir.File("b.ini")).ReadBool("S", "b", GetParam().defaultValue),
              GetParam().expected);
}

// Nonzero integers, including negative, hex and overflowing text, read as true, and zeros such as
// "000" read as false; empty text, "yes" and "-" give back the default.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFileBool,
                         testing::Values(BoolCase{"1", false, true}, BoolCase{"0", true, false},
                                         BoolCase{"2", false, true}, BoolCase{"-1", false, true},
                                         BoolCase{"000", true, false}, BoolCase{"0x10", false, true},
                                         BoolCase{"99999999999999999999", false, true},
                                         BoolCase{"", true, true}, BoolCase{"", false, false},
                                         BoolCase{"yes", true, true}, BoolCase{"yes", false, false},
                                         BoolCase{"1a", false, false}, BoolCase{"-", true, true}),
                         [](const testing::TestParamInfo<BoolCase>& caseInfo) {
                             // googletest needs case names made of letters, digits and
                             // underscores, unique within the suite; the suffix keeps the two
                             // empty-text and the two "yes" cases apart.
                             return testing_support::NameOfText(caseInfo.param.stored) +
                                    (caseInfo.param.defaultValue ? "_DefaultTrue" : "_DefaultFalse");
                         });

TEST_F(ProfileFileTest, WritesBoolsAsOneAndZero)
{
    ASSERT_TRUE(m_file.WriteBool("S", "t", true).ok());
    ASSERT_TRUE(m_file.WriteBool("S", "f", false).ok());
    // The second key joins the section made by the first instead of starting another.
    EXPECT_EQ(m_dir.Read("test.ini"), "[S]\r\nt=1\r\nf=0\r\n");
}

TEST(ProfileFileWriteError, FolderThatDoesNotExist)
{
    ScratchDir dir;
    const std::string path = dir.File("gone/test.ini");
    const ProfileWriteResult result = ProfileFile(path).WriteString("A", "x", "1");
    EXPECT_FALSE(result.ok());
    // The message names the path; the reason is only checked for being non-empty.
    EXPECT_EQ(result.message, "Unable to write to " + path);
    EXPECT_FALSE(result.reason.empty());
}

TEST(ProfileFileWriteError, DirectoryWhereTheFileShouldBe)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("test.ini"));
    std::filesystem::create_directory(dir.File("test.ini/keep"));
    const ProfileWriteResult result = ProfileFile(dir.File("test.ini")).WriteString("A", "x", "1");
    EXPECT_EQ(result.message, "Unable to write to " + dir.File("test.ini"));
    // The directory at the file's path, and what it holds, survive the failed write.
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("test.ini/keep")));
}

TEST(ProfileFileWriteError, RefusedValueLeavesTheFileAlone)
{
    ScratchDir dir;
    dir.Write("test.ini", "[A]\nx=1\n");
    // A value containing a line break is refused, and the file keeps its old bytes.
    const ProfileWriteResult result = ProfileFile(dir.File("test.ini")).WriteString("A", "x", "two\nlines");
    EXPECT_EQ(result.message, "Unable to write to " + dir.File("test.ini"));
    EXPECT_EQ(dir.Read("test.ini"), "[A]\nx=1\n");
}

TEST(ProfileFileWriteError, LeavesNoTemporaryFilesBehind)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("test.ini"));
    (void)ProfileFile(dir.File("test.ini")).WriteString("A", "x", "1");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        ++entries;
    }
    // The directory at the file's path must be the only entry; any temporary file left by the
    // failed write would raise the count.
    EXPECT_EQ(entries, 1U);
}

}  // namespace
}  // namespace quorvel
