/*
 * Tests LinuxLauncher. StartProgram splits a parameter string into arguments by its quotes and
 * starts the program with them. ShellOpen hands one target to xdg-open or, when that is missing,
 * to gio open. Each program is a small script that records its arguments and then leaves a .done
 * file, so a test waits for that file and compares the recorded lines. ShellOpen tests put only
 * their own folder on PATH.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "../core/scratch_dir.h"
#include "platform/linux/linux_launcher.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing_support::ScratchDir;

// Writes one "[argument]" line per argument to <own path>.args, then creates <own path>.done.
constexpr const char* kEchoArguments =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.args\"\n"
    ": > \"$0.done\"\n";

class LinuxLauncherTest : public testing::Test {
protected:
    // Creates the parent folders and the script, then makes it readable, writable and runnable by
    // its owner only.
    std::string MakeScript(const std::string& relative)
    {
        const std::string path = m_dir.File(relative);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        m_dir.Write(relative, kEchoArguments);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    // The arguments the script received, once it has finished; nothing when it never ran.
    std::optional<std::string> ArgumentsOf(const std::string& script, std::chrono::milliseconds wait = 5s)
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        // The script writes .args before it creates .done, so once .done exists the argument file
        // is complete.
        while (!std::filesystem::exists(script + ".done")) {
            if (std::chrono::steady_clock::now() > deadline) {
                // A run not finished in time counts as never started.
                return std::nullopt;
            }
            std::this_thread::sleep_for(10ms);
        }
        std::string args;
        // Read as binary, so bytes such as the UTF-8 of "café" come back untouched.
        std::ifstream in(script + ".args", std::ios::binary);
        args.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return args;
    }

    ScratchDir m_dir;
    // One launcher serves every call in a test.
    LinuxLauncher m_launcher;
};

TEST_F(LinuxLauncherTest, PassesParametersAsArgumentsAndRunsNothingInThem)
{
    const std::string script = MakeScript("bin/echo args");  // a blank in the path, too
    const std::string marker = m_dir.File("owned");
    // Each shell construct here would create a numbered marker file if a shell ran it.
    const std::string parameters = "-a 'two words' ; touch " + marker + "1 $(touch " + marker + "2) `touch " +
                                   marker + "3` && touch " + marker + "4 | \"$(touch " + marker + "5)\" >" +
                                   marker + "6 $HOME * caf\xE9";
    // The result is not checked here, because the recorded arguments show whether the program ran.
    m_launcher.StartProgram(script, parameters);

    const std::optional<std::string> args = ArgumentsOf(script);
    ASSERT_TRUE(args.has_value()) << "the program did not start";
    // Single quotes keep "two words" together, and double quotes keep the fifth marker's command
    // together and are removed. $HOME, * and the rest arrive literally, and the byte E9 arrives as
    // the UTF-8 pair C3 A9.
    EXPECT_EQ(*args, "[-a]\n[two words]\n[;]\n[touch]\n[" + marker + "1]\n[$(touch]\n[" + marker +
                         "2)]\n[`touch]\n[" + marker + "3`]\n[&&]\n[touch]\n[" + marker +
                         "4]\n[|]\n[$(touch " + marker + "5)]\n[>" + marker +
                         "6]\n[$HOME]\n[*]\n[caf\xC3\xA9]\n");
    // Had a shell been involved, its commands would have run by now.
    std::this_thread::sleep_for(300ms);
    // None of the six markers may exist.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(std::filesystem::exists(marker + std::to_string(i))) << i;
    }
}

TEST_F(LinuxLauncherTest, StartsNothingForAnOpenQuoteOrNoProgramAndSaysSo)
{
    const std::string script = MakeScript("echo-args");
    const std::string notExecutable = m_dir.File("plain.txt");
    m_dir.Write("plain.txt", "text\n");
    // An open quote fails before anything starts, so the touch inside it never runs.
    EXPECT_FALSE(m_launcher.StartProgram(script, "'; touch " + m_dir.File("owned")));
    EXPECT_FALSE(m_launcher.StartProgram("", "-x"));
    EXPECT_FALSE(m_launcher.StartProgram(m_dir.File("missing"), "-x"));
    // A file that exists but is not executable is refused like a missing one.
    EXPECT_FALSE(m_launcher.StartProgram(notExecutable, ""));
    // Only the first call named the script, so its record stays absent.
    EXPECT_EQ(ArgumentsOf(script, 500ms), std::nullopt);

    EXPECT_TRUE(m_launcher.StartProgram(script, ""));
    // An empty parameter string starts the program with no arguments and leaves an empty record.
    EXPECT_EQ(ArgumentsOf(script), std::optional<std::string>(""));
}

// Openers on a PATH of the test's own, so no real opener is ever started.
class ShellOpenTest : public LinuxLauncherTest {
protected:
    void SetUp() override
    {
        // PATH is saved here and restored in TearDown, since UsePath replaces it for the whole
        // process.
        if (const char* path = ::getenv("PATH")) {
            m_savedPath = path;
        }
    }
    void TearDown() override { ::setenv("PATH", m_savedPath.c_str(), 1); }

    // PATH holds just this folder, so only scripts placed there can be found.
    void UsePath(const std::string& folder) { ::setenv("PATH", m_dir.File(folder).c_str(), 1); }

    std::string m_savedPath;
};

TEST_F(ShellOpenTest, OpensWithXdgOpenAsOneArgument)
{
    const std::string opener = MakeScript("openers/xdg-open");
    MakeScript("openers/gio");
    UsePath("openers");
    // The "&", the "$(id)" and the blank all stay inside one argument.
    m_launcher.ShellOpen("https://example.org/?a=1&b=$(id) x");
    EXPECT_EQ(ArgumentsOf(opener), std::optional<std::string>("[https://example.org/?a=1&b=$(id) x]\n"));
    // gio is on PATH too, but it is not used once xdg-open is found.
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("openers/gio.done")));
}

TEST_F(ShellOpenTest, FallsBackToGioWhenXdgOpenIsMissing)
{
    const std::string gio = MakeScript("fallback/gio");
    UsePath("fallback");
    m_launcher.ShellOpen("/home/anna/My Notes.pdf");
    // gio gets "open" before the target.
    EXPECT_EQ(ArgumentsOf(gio), std::optional<std::string>("[open]\n[/home/anna/My Notes.pdf]\n"));
}

// A target the opener would take for one of its options ("--help", "--manual") names the file of
// that name in the working folder instead, whichever opener gets it.
TEST_F(ShellOpenTest, ATargetStartingWithAHyphenIsNeverAnOption)
{
    struct Case {
        const char* opener;
        const char* target;
        const char* arguments;
    };
    const Case cases[] = {
        {"xdg-open", "--help", "[./--help]\n"},
        {"xdg-open", "-v x.pdf", "[./-v x.pdf]\n"},
        {"gio", "--help", "[open]\n[./--help]\n"},
        {"gio", "-", "[open]\n[./-]\n"},
    };
    // Each case gets its own folder, so an earlier case's .done file cannot satisfy the wait.
    int n = 0;
    for (const Case& c : cases) {
        const std::string folder = "hyphen" + std::to_string(n++);
        const std::string opener = MakeScript(folder + "/" + c.opener);
        UsePath(folder);
        m_launcher.ShellOpen(c.target);
        EXPECT_EQ(ArgumentsOf(opener), std::optional<std::string>(c.arguments))
            << c.opener << " " << c.target;
    }
}

TEST_F(ShellOpenTest, DoesNothingWithoutAnOpenerOrATarget)
{
    std::filesystem::create_directory(m_dir.File("empty"));
    UsePath("empty");
    // With no opener on PATH, the call must simply return.
    m_launcher.ShellOpen("/home/anna/x.pdf");

    const std::string opener = MakeScript("openers/xdg-open");
    UsePath("openers");
    // An empty target starts no opener even when one is present.
    m_launcher.ShellOpen("");
    EXPECT_EQ(ArgumentsOf(opener, 300ms), std::nullopt);
}

}  // namespace
}  // namespace quorvel
