#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/lock_file_single_instance.h"

using quorvel::LockFileSingleInstance;
using Role = quorvel::SingleInstance::Role;

namespace {

void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        new QCoreApplication(argc, argv);
    }
}

// A process id that surely belongs to no running process: a child that has already been reaped.
qint64 DeadPid()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"data", "run", "other-run"}) {
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(name));
        }
    }
    QString Folder() const { return m_dir.path(); }
    QString Data() const { return QDir(Folder()).filePath("data"); }
    QString Run() const { return QDir(Folder()).filePath("run"); }
    QString LockPath() const { return QDir(Data()).filePath("quorvel.lock"); }

    QTemporaryDir m_dir;
};

TEST_F(SingleInstanceTest, FirstCopyRunsAndASecondHandsOverOneByte)
{
    LockFileSingleInstance first(Data(), Run());
    ASSERT_EQ(first.Claim(), Role::First);
    first.AcceptConnections();
    QSignalSpy handOffs(&first, &quorvel::SingleInstance::HandOffReceived);

    LockFileSingleInstance second(Data(), Run());
    EXPECT_EQ(second.Claim(), Role::Second);
    EXPECT_TRUE(handOffs.wait(2000));
    EXPECT_EQ(handOffs.count(), 1);
}

// The lock lives with the data: a copy whose environment names another runtime folder still
// finds the running one, and hands over to it instead of firing every task a second time.
TEST_F(SingleInstanceTest, TwoCopiesOnOneDataFolderWithDifferentRuntimeFoldersCannotBothRun)
{
    LockFileSingleInstance first(Data(), Run());
    ASSERT_EQ(first.Claim(), Role::First);
    first.AcceptConnections();
    QSignalSpy handOffs(&first, &quorvel::SingleInstance::HandOffReceived);

    LockFileSingleInstance second(Data(), QDir(Folder()).filePath("other-run"));
    EXPECT_EQ(second.Claim(), Role::Second);
    EXPECT_TRUE(handOffs.wait(2000));
}

TEST_F(SingleInstanceTest, CopiesOnTwoDataFoldersBothRunBesideOneRuntimeFolder)
{
    const QString otherData = QDir(Folder()).filePath("other-data");
    ASSERT_TRUE(QDir().mkpath(otherData));
    LockFileSingleInstance first(Data(), Run());
    LockFileSingleInstance other(otherData, Run());
    ASSERT_EQ(first.Claim(), Role::First);
    ASSERT_EQ(other.Claim(), Role::First);
    first.AcceptConnections();
    other.AcceptConnections();
    EXPECT_NE(first.SocketPath(), other.SocketPath());

    // Each later start reaches its own data folder's copy.
    QSignalSpy firstHandOffs(&first, &quorvel::SingleInstance::HandOffReceived);
    QSignalSpy otherHandOffs(&other, &quorvel::SingleInstance::HandOffReceived);
    LockFileSingleInstance later(otherData, Run());
    EXPECT_EQ(later.Claim(), Role::Second);
    EXPECT_TRUE(otherHandOffs.wait(2000));
    EXPECT_EQ(firstHandOffs.count(), 0);
}

TEST_F(SingleInstanceTest, OnlyTheOwnerCanReachTheSocket)
{
    LockFileSingleInstance first(Data(), Run());
    ASSERT_EQ(first.Claim(), Role::First);
    const QFileInfo socket(first.SocketPath());
    ASSERT_TRUE(socket.exists());
    const auto foreign =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    EXPECT_EQ(socket.permissions() & foreign, QFileDevice::Permissions{});
    EXPECT_EQ(QFileInfo(first.LockPath()).permissions() & foreign, QFileDevice::Permissions{});
}

TEST_F(SingleInstanceTest, ALockLeftByACrashedCopyIsTakenOver)
{
    // What a killed copy leaves: its lock file naming it and its socket file.
    LockFileSingleInstance crashed(Data(), Run());
    const QString leftoverSocket = crashed.SocketPath();
    QFile lock(LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(DeadPid()) + "\n" + QFile::encodeName(leftoverSocket) + "\n");
    lock.close();
    QFile leftover(leftoverSocket);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    LockFileSingleInstance restarted(Data(), Run());
    EXPECT_EQ(restarted.Claim(), Role::First);
    restarted.AcceptConnections();
    QSignalSpy handOffs(&restarted, &quorvel::SingleInstance::HandOffReceived);
    LockFileSingleInstance later(Data(), Run());
    EXPECT_EQ(later.Claim(), Role::Second);
    EXPECT_TRUE(handOffs.wait(2000));
}

TEST_F(SingleInstanceTest, ALiveCopysOldLockIsNeverTakenOver)
{
    LockFileSingleInstance first(Data(), Run());
    ASSERT_EQ(first.Claim(), Role::First);
    // A copy that has run for a day: its lock file is old but its holder lives.
    QFile lock(first.LockPath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    lock.close();

    LockFileSingleInstance second(Data(), Run());
    EXPECT_EQ(second.Claim(), Role::Second);
}

TEST_F(SingleInstanceTest, ASecondCopyEndsEvenWhenTheFirstDoesNotListen)
{
    // The lock is held (by this process) but nobody published a socket.
    const int holder = ::open(QFile::encodeName(LockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    LockFileSingleInstance second(Data(), Run());
    EXPECT_EQ(second.Claim(), Role::Second);
    ::close(holder);
}

// A lock that can be neither taken nor checked must not let the copy run as if alone: it might
// not be, and then every task would fire twice.
TEST_F(SingleInstanceTest, ACopyThatCannotTakeOrCheckTheLockRefusesToRun)
{
    struct Case {
        const char* name;
        std::function<void(const QString& data, const QString& lock)> plant;
    };
    const Case cases[] = {
        {"missing data folder", [](const QString& data, const QString&) { QDir(data).removeRecursively(); }},
        {"folder in the lock's place", [](const QString&, const QString& lock) { QDir().mkpath(lock); }},
        {"link in the lock's place",
         [](const QString& data, const QString& lock) {
             QFile::link(QDir(data).filePath("elsewhere"), lock);
         }},
        {"FIFO in the lock's place",
         [](const QString&, const QString& lock) { ::mkfifo(QFile::encodeName(lock).constData(), 0600); }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString data = QDir(dir.path()).filePath("data");
        ASSERT_TRUE(QDir().mkpath(data));
        const QString lock = QDir(data).filePath("quorvel.lock");
        c.plant(data, lock);

        LockFileSingleInstance copy(data, Run());
        EXPECT_EQ(copy.Claim(), Role::Refused) << c.name;
        EXPECT_TRUE(copy.RefusalReason().contains(lock))
            << c.name << ": " << copy.RefusalReason().toStdString();
        EXPECT_TRUE(copy.RefusalReason().contains("not starting")) << c.name;
    }
}

TEST_F(SingleInstanceTest, RuntimeFolderPrefersAPrivateXdgRuntimeDir)
{
    const QString data = QDir(Folder()).filePath("data");
    ASSERT_TRUE(QDir().mkpath(data));
    const QString runtime = QDir(Folder()).filePath("run");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(quorvel::RuntimeFolderForSingleInstance(runtime, data), runtime);

    // Missing, shared with others, or too long for a socket address: the data folder serves.
    EXPECT_EQ(quorvel::RuntimeFolderForSingleInstance("", data), data);
    EXPECT_EQ(quorvel::RuntimeFolderForSingleInstance(QDir(Folder()).filePath("none"), data), data);
    QFile::setPermissions(runtime, QFile::permissions(runtime) | QFileDevice::WriteOther);
    EXPECT_EQ(quorvel::RuntimeFolderForSingleInstance(runtime, data), data);
    const QString deep = QDir(data).filePath(QString(120, 'd'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString chosen = quorvel::RuntimeFolderForSingleInstance("", deep);
    EXPECT_NE(chosen, deep);
    EXPECT_LT(QFile::encodeName(chosen + "/Horalux").size(), 100);
}

}  // namespace

namespace {

using Access = quorvel::SingleInstance::CommandAccess;

// A command runs in its own process; here a thread stands in for it, so the test's event loop
// can serve the running copy meanwhile.
struct CommandThread {
    std::optional<std::string> answer;
    Access access = Access::Refused;
    std::atomic<bool> done{false};
    std::thread thread;

    void Start(const QString& data, const QString& run, std::string request)
    {
        thread = std::thread([this, data, run, request = std::move(request)] {
            LockFileSingleInstance command(data, run);
            access = command.ClaimForCommand();
            if (access == Access::RunningCopy) {
                answer = command.SendRequest(request);
            }
            done = true;
        });
    }
    bool Finish()
    {
        const bool finished = QTest::qWaitFor([this] { return done.load(); }, 10000);
        thread.join();
        return finished;
    }
};

TEST_F(SingleInstanceTest, ACommandReachesTheRunningCopyAndGetsItsAnswer)
{
    LockFileSingleInstance first(Data(), Run());
    ASSERT_EQ(first.Claim(), Role::First);
    first.AcceptConnections();
    QSignalSpy handOffs(&first, &quorvel::SingleInstance::HandOffReceived);
    std::vector<std::string> requests;
    first.SetRequestHandler([&requests](const std::string& request) {
        requests.push_back(request);
        return "answer to " + request;
    });

    // Bytes of every value travel as they are, a zero byte and a large request included.
    const std::string request = std::string("list\0x", 6) + std::string(300000, 'r');
    CommandThread command;
    command.Start(Data(), Run(), request);
    ASSERT_TRUE(command.Finish());
    EXPECT_EQ(command.access, Access::RunningCopy);
    ASSERT_TRUE(command.answer.has_value());
    EXPECT_EQ(*command.answer, "answer to " + request);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], request);
    // A request does not bring the window forward.
    EXPECT_EQ(handOffs.count(), 0);
}

TEST_F(SingleInstanceTest, ACommandWithoutARunningCopyHoldsTheClaimUntilItEnds)
{
    auto command = std::make_unique<LockFileSingleInstance>(Data(), Run());
    ASSERT_EQ(command->ClaimForCommand(), Access::Claimed);
    // A second command meanwhile finds nobody to talk to and must not work on the data too.
    {
        LockFileSingleInstance other(Data(), Run());
        EXPECT_EQ(other.ClaimForCommand(), Access::Refused);
    }
    // A program starting while the command works waits for it and then runs, instead of handing
    // over to a socket nobody listens on and ending.
    std::thread release([&command] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        command.reset();
    });
    LockFileSingleInstance program(Data(), Run());
    EXPECT_EQ(program.Claim(), Role::First);
    release.join();
}

}  // namespace
