/*
 * Tests command-line parsing, the choice, creation and permission checks of the data folder, and
 * the start-up step that ties these together. The parameterized suites give each case a name, used
 * both as the test name and by PrintTo, so that failures name the case instead of dumping its
 * bytes. Parse returns an action: Run leaves the options in Options(), and Fail puts a ready
 * message in ErrorText(). PrepareDataDir and DataDirSafetyWarning report problems as text, with an
 * empty string meaning none. PrepareStartUp runs parsing, folder preparation and request-log
 * opening in turn, writing messages to the given streams and returning whether to proceed, with an
 * exit code.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/data_dir.h"
#include "app/start_up.h"
#include "core/io/atomic_file.h"
#include "support/command_line_args.h"
#include "support/scoped_environment.h"

namespace quorvel {
namespace {

using test::Args;

// Command lines that start the program.
struct RunCase {
    // Names the case in test output.
    const char* name;
    QStringList arguments;
    // A dry run with an empty dryRunFile writes its requests to standard error, as the
    // DryRunToStandardError case shows.
    bool dryRun;
    QString dryRunFile;
    // Expected with no trailing slash and with relative parts removed.
    QString dataDir;
};

// Prints only the name, so gtest does not dump the Qt members.
void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineRun : public testing::TestWithParam<RunCase> {};

TEST_P(CommandLineRun, GivesTheOptions)
{
    const RunCase& c = GetParam();
    CommandLine commandLine;
    ASSERT_EQ(commandLine.Parse(c.arguments), CommandLineAction::Run)
        << commandLine.ErrorText().toStdString();
    EXPECT_EQ(commandLine.Options().dryRun, c.dryRun);
    EXPECT_EQ(commandLine.Options().dryRunFile, c.dryRunFile);
    EXPECT_EQ(commandLine.Options().dataDir, c.dataDir);
}

const RunCase kRunCases[] = {
    {"Nothing", Args({}), false, {}, {}},
    {"DryRunToStandardError", Args({"--dry-run"}), true, {}, {}},
    {"DryRunToFile", Args({"--dry-run=/tmp/q.log"}), true, "/tmp/q.log", {}},
    {"DryRunFileWithBlanksAndEquals", Args({"--dry-run=/tmp/a b=c.log"}), true, "/tmp/a b=c.log", {}},
    {"LastDryRunFormWins", Args({"--dry-run=/tmp/q.log", "--dry-run"}), true, {}, {}},
    {"DataDir", Args({"--data-dir", "/srv/q/data"}), false, {}, "/srv/q/data"},
    {"DataDirWithEquals", Args({"--data-dir=/srv/q/data/"}), false, {}, "/srv/q/data"},
    {"DataDirAndDryRun", Args({"--data-dir", "/d", "--dry-run=/l"}), true, "/l", "/d"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRun, testing::ValuesIn(kRunCases),
                         [](const testing::TestParamInfo<RunCase>& c) { return c.param.name; });

// Command lines that end the program at once.
struct StopCase {
    const char* name;
    QStringList arguments;
    // Fail, ShowHelp or ShowVersion. Each ends the program before it runs.
    CommandLineAction action;
    // Empty for help and version, which are not errors.
    QString error;
};

void PrintTo(const StopCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineStop : public testing::TestWithParam<StopCase> {};

TEST_P(CommandLineStop, GivesTheActionAndMessage)
{
    const StopCase& c = GetParam();
    CommandLine commandLine;
    EXPECT_EQ(commandLine.Parse(c.arguments), c.action);
    EXPECT_EQ(commandLine.ErrorText(), c.error);
}

const StopCase kStopCases[] = {
    {"DryRunWithEmptyFile", Args({"--dry-run="}), CommandLineAction::Fail,
     "Quorvel: --dry-run= needs a file name."},
    {"DryRunFileAsNextArgumentIsNotTaken", Args({"--dry-run", "/tmp/q.log"}), CommandLineAction::Fail,
     "Quorvel: Unexpected argument '/tmp/q.log'."},
    {"DryRunAfterDoubleDashIsNoOption", Args({"--", "--dry-run=/tmp/q.log"}), CommandLineAction::Fail,
     "Quorvel: Unexpected argument '--dry-run=/tmp/q.log'."},
    {"DataDirMissingValue", Args({"--data-dir"}), CommandLineAction::Fail,
     "Quorvel: Missing value after '--data-dir'."},
    {"DataDirEmpty", Args({"--data-dir="}), CommandLineAction::Fail,
     "Quorvel: --data-dir needs a folder name."},
    {"UnknownOption", Args({"--frobnicate"}), CommandLineAction::Fail,
     "Quorvel: Unknown option 'frobnicate'."},
    {"Help", Args({"--help"}), CommandLineAction::ShowHelp, {}},
    {"ShortHelp", Args({"-h"}), CommandLineAction::ShowHelp, {}},
    {"Version", Args({"--version"}), CommandLineAction::ShowVersion, {}},
    {"VersionBeforeHelp", Args({"--help", "--version"}), CommandLineAction::ShowVersion, {}},
    {"ErrorBeforeHelp", Args({"--help", "--frobnicate"}), CommandLineAction::Fail,
     "Quorvel: Unknown option 'frobnicate'."},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineStop, testing::ValuesIn(kStopCases),
                         [](const testing::TestParamInfo<StopCase>& c) { return c.param.name; });

TEST(CommandLine, RelativeDataDirIsTakenFromTheWorkingFolder)
{
    CommandLine commandLine;
    ASSERT_EQ(commandLine.Parse(Args({"--data-dir", "some/../data"})), CommandLineAction::Run);
    // The relative folder is made absolute against the working folder and cleaned, so some/../data
    // becomes <cwd>/data.
    EXPECT_EQ(commandLine.Options().dataDir, QDir::current().absoluteFilePath(QStringLiteral("data")));
}

TEST(CommandLine, VersionNamesProductAndVersion)
{
    EXPECT_EQ(CommandLine::VersionText(), QStringLiteral("Quorvel 2.05"));
}

struct DataDirCase {
    const char* name;
    QString overrideDir;
    QString xdgDataHome;
    QString expected;
};

void PrintTo(const DataDirCase& c, std::ostream* out)
{
    *out << c.name;
}

class DataDirResolution : public testing::TestWithParam<DataDirCase> {};

TEST_P(DataDirResolution, PicksTheFolder)
{
    const DataDirCase& c = GetParam();
    // The home folder is passed in, so resolution is checked without touching the real
    // environment.
    EXPECT_EQ(ResolveDataDir(c.overrideDir, c.xdgDataHome, QStringLiteral("/home/anna")), c.expected);
}

const DataDirCase kDataDirCases[] = {
    {"XdgDataHome", {}, "/data/anna", "/data/anna/Quorvel"},
    {"XdgDataHomeWithSlash", {}, "/data/anna/", "/data/anna/Quorvel"},
    {"HomeWhenXdgUnset", {}, {}, "/home/anna/.local/share/Quorvel"},
    {"HomeWhenXdgRelative", {}, "rel/share", "/home/anna/.local/share/Quorvel"},
    {"OverrideWins", "/srv/q", "/data/anna", "/srv/q"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DataDirResolution, testing::ValuesIn(kDataDirCases),
                         [](const testing::TestParamInfo<DataDirCase>& c) { return c.param.name; });

TEST(DataDir, DefaultsToTheHomeFolderWithoutXdgDataHome)
{
    QTemporaryDir home;
    // XDG_DATA_HOME is unset and HOME points at a temporary folder, so the home fallback is
    // exercised with real environment variables.
    const test::ScopedEnvironment env{{"XDG_DATA_HOME", std::nullopt}, {"HOME", home.path().toLocal8Bit()}};
    EXPECT_EQ(ResolveDataDirFromEnvironment({}), home.path() + QStringLiteral("/.local/share/Quorvel"));
}

TEST(DataDir, FollowsXdgDataHome)
{
    QTemporaryDir data;
    const test::ScopedEnvironment env{{"XDG_DATA_HOME", data.path().toLocal8Bit()}};
    EXPECT_EQ(ResolveDataDirFromEnvironment({}), data.path() + QStringLiteral("/Quorvel"));
}

TEST(DataDir, IsCreatedWithItsParents)
{
    QTemporaryDir root;
    const QString dir = root.filePath(QStringLiteral("a/b/Quorvel"));
    // The two missing parents are created too, and success is the empty string.
    EXPECT_EQ(PrepareDataDir(dir), QString());
    EXPECT_TRUE(QFileInfo(dir).isDir());
    EXPECT_EQ(PrepareDataDir(dir), QString()) << "an existing folder is fine";
}

// The folder holds the tasks that run as the user: under a umask of 000 it would be open to all.
TEST(DataDir, IsCreatedUserOnlyWhateverTheUmask)
{
    QTemporaryDir root;
    // The umask is cleared only around the call and restored before any assertion, so a failing
    // check cannot leave the process with umask 000.
    const mode_t saved = ::umask(0);
    const QString dir = root.filePath(QStringLiteral("a/b/Quorvel"));
    const QString problem = PrepareDataDir(dir);
    ::umask(saved);
    ASSERT_EQ(problem, QString());
    // Each level created is checked, not only the last one. Masking with 07777 compares the
    // permission bits together with setuid, setgid and sticky.
    for (const QString& folder : {root.filePath("a"), root.filePath("a/b"), dir}) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder.toStdString();
    }
}

struct SafetyCase {
    const char* name;
    mode_t folderMode;
    std::optional<mode_t> taskFileMode;  // none: no task.dat yet
    bool foreignTaskFile;                // task.dat given to another user (needs root)
    const char* warning;                 // a part of the warning; empty: none
};

const SafetyCase kSafetyCases[] = {
    {"UserOnly", 0700, 0600, false, ""},
    {"NoTaskFileYet", 0700, std::nullopt, false, ""},
    {"ReadableByAll", 0755, 0644, false, ""},
    {"FolderWritableByAll", 0777, 0600, false, "can be written by every user"},
    {"FolderWritableByGroup", 0770, 0600, false, "can be written by its group"},
    {"TaskFileWritableByAll", 0700, 0666, false, "task.dat can be written by every user"},
    {"TaskFileOfAnotherUser", 0700, 0600, true, "task.dat belongs to another user"},
};

class DataDirSafety : public testing::TestWithParam<SafetyCase> {};

TEST_P(DataDirSafety, WarnsOfWhatOthersCouldChangeAndChangesNoMode)
{
    const SafetyCase& c = GetParam();
    if (c.foreignTaskFile && ::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can give a file away";
    }
    QTemporaryDir root;
    const QString dir = root.filePath(QStringLiteral("data"));
    const QString taskFile = dir + QStringLiteral("/task.dat");
    ASSERT_TRUE(QDir().mkdir(dir));
    if (c.taskFileMode) {
        // The mode is applied again with chmod, because the process umask may strip bits when the
        // file is created: for example, 0666 under umask 022 would leave 0644.
        ASSERT_EQ(WriteFileAtomically(taskFile.toStdString(), "", *c.taskFileMode).error, "");
        ASSERT_EQ(::chmod(QFile::encodeName(taskFile).constData(), *c.taskFileMode), 0);
    }
    if (c.foreignTaskFile) {
        ASSERT_EQ(::chown(QFile::encodeName(taskFile).constData(), 4242, 4242), 0);
    }
    // The folder's mode is set after the file is in place.
    ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), c.folderMode), 0);

    const QString warning = DataDirSafetyWarning(dir);

    // An empty expected text means no warning at all. Otherwise, only a part of the warning is
    // matched, so its wording around that part may change.
    if (*c.warning == '\0') {
        EXPECT_EQ(warning, QString());
    } else {
        EXPECT_TRUE(warning.contains(QString::fromLatin1(c.warning))) << warning.toStdString();
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(dir).constData(), &info), 0);
    // The check only reads: the folder keeps the mode it was given.
    EXPECT_EQ(info.st_mode & 07777, c.folderMode) << "the user's own choice of mode stays";
}

INSTANTIATE_TEST_SUITE_P(Cases, DataDirSafety, testing::ValuesIn(kSafetyCases),
                         [](const testing::TestParamInfo<SafetyCase>& param) {
                             return std::string(param.param.name);
                         });

// A regular file in the way stops even the superuser, so this holds wherever the tests run.
TEST(DataDir, ThatCannotBeCreatedGivesAMessageNamingIt)
{
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("plain-file"));
    ASSERT_EQ(WriteFileAtomically(file.toStdString(), "x").error, "");
    // Both the file itself and a path beneath it fail, and each message starts with the fixed
    // prefix followed by the path.
    for (const QString& dir : {file, file + QStringLiteral("/Quorvel")}) {
        const QString message = PrepareDataDir(dir);
        EXPECT_TRUE(message.startsWith(QStringLiteral("cannot create the data folder ") + dir))
            << message.toStdString();
    }
}

// Holds the start-up result together with everything written to standard output and standard
// error.
struct StartUpRun {
    StartUp startUp;
    QString out;
    QString err;
};

StartUpRun RunStartUp(const QStringList& arguments)
{
    StartUpRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    // The injected moment, with a zero offset, is what timestamps each line of the dry-run request
    // log.
    run.startUp = PrepareStartUp(arguments, out, err, [] {
        return LocalMoment{Date{2024, 6, 1}, TimeOfDay{8, 0, 0}, 0};
    });
    return run;
}

TEST(StartUp, DryRunToFileCreatesDataDirAndRecordsRequests)
{
    QTemporaryDir root;
    const QString dataDir = root.filePath(QStringLiteral("new/data"));
    const QString logFile = root.filePath(QStringLiteral("dry.log"));
    StartUpRun run = RunStartUp({QStringLiteral("quorvel"), QStringLiteral("--data-dir"), dataDir,
                                 QStringLiteral("--dry-run=") + logFile});

    ASSERT_TRUE(run.startUp.proceed) << run.err.toStdString();
    EXPECT_EQ(run.startUp.exitCode, 0);
    EXPECT_EQ(run.startUp.dataDir, dataDir);
    EXPECT_TRUE(QFileInfo(dataDir).isDir());
    // In a dry run, locking the desktop only appends a line to the log, stamped with the injected
    // moment in milliseconds.
    run.startUp.services->desktopLock->LockDesktop();
    std::string contents;
    ASSERT_TRUE(ReadWholeFile(logFile.toStdString(), contents));
    EXPECT_EQ(contents, "2024-06-01T08:00:00.000 LockDesktop\n");
    EXPECT_EQ(run.err, QString());
}

TEST(StartUp, UnusableDataDirEndsWithCodeOne)
{
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("plain-file"));
    ASSERT_EQ(WriteFileAtomically(file.toStdString(), "x").error, "");
    const QString dataDir = file + QStringLiteral("/data");
    // The data folder would have to be made under a regular file, so its creation fails.
    const StartUpRun run = RunStartUp(
        {QStringLiteral("quorvel"), QStringLiteral("--data-dir"), dataDir, QStringLiteral("--dry-run")});
    EXPECT_FALSE(run.startUp.proceed);
    EXPECT_EQ(run.startUp.exitCode, 1);
    // The error goes to standard error with the parse prefix, followed by the creation message and
    // a final newline.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Quorvel: cannot create the data folder ") + dataDir))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QLatin1Char('\n')));
}

TEST(StartUp, UnopenableRequestLogEndsWithCodeOne)
{
    QTemporaryDir root;
    // The log's folder is missing, and start-up does not create it, so the log cannot be opened.
    const QString logFile = root.filePath(QStringLiteral("missing/dry.log"));
    const StartUpRun run = RunStartUp({QStringLiteral("quorvel"), QStringLiteral("--data-dir"), root.path(),
                                       QStringLiteral("--dry-run=") + logFile});
    EXPECT_FALSE(run.startUp.proceed);
    EXPECT_EQ(run.startUp.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Quorvel: cannot append to the request log ") + logFile))
        << run.err.toStdString();
}

TEST(StartUp, UnknownOptionEndsWithQtsMessageAndCodeOne)
{
    const StartUpRun run = RunStartUp(Args({"--frobnicate"}));
    EXPECT_FALSE(run.startUp.proceed);
    EXPECT_EQ(run.startUp.exitCode, 1);
    // The parser's message goes to standard error unchanged, with one newline added, and nothing
    // is written to standard output.
    EXPECT_EQ(run.err, QStringLiteral("Quorvel: Unknown option 'frobnicate'.\n"));
    EXPECT_EQ(run.out, QString());
}

TEST(StartUp, VersionIsPrintedAndEndsWithCodeZero)
{
    const StartUpRun run = RunStartUp(Args({"--version"}));
    EXPECT_FALSE(run.startUp.proceed);
    EXPECT_EQ(run.startUp.exitCode, 0);
    // The version goes to standard output with a newline. The exit code is zero, but the program
    // does not proceed.
    EXPECT_EQ(run.out, QStringLiteral("Quorvel 2.05\n"));
}

}  // namespace
}  // namespace quorvel
