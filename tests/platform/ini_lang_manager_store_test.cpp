/*
 * Tests IniLangManagerStore, which keeps this program's language extension and program folder as
 * keys of a [LangManager] section in an INI file other programs share. Each check builds a fresh
 * store on the same path, so every value read back has gone through the file. The cases cover an
 * absent file, keeping other programs' keys, creating missing folders, a failed write, the XDG
 * default path and which platform build uses the store.
 */
#include "platform/linux/ini_lang_manager_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/platform_factory.h"

namespace quorvel {
namespace {

// Empty when the file cannot be opened.
std::string ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class IniLangManagerStoreTest : public testing::Test {
protected:
    // Neither config nor Brenholt exists when a test starts.
    QString StorePath() const { return m_dir.filePath(QStringLiteral("config/Brenholt/LangManager.ini")); }
    IniLangManagerStore Store() const { return IniLangManagerStore(StorePath().toStdString()); }

    QTemporaryDir m_dir;
};

TEST_F(IniLangManagerStoreTest, ReadsEmptyWhileNothingIsStored)
{
    EXPECT_EQ(Store().LanguageExtension(), "");
    EXPECT_EQ(Store().ProgramFolder(), "");
}

TEST_F(IniLangManagerStoreTest, WritesBothValuesBesideOtherProgramsOnes)
{
    QDir().mkpath(QFileInfo(StorePath()).absolutePath());
    QFile other(StorePath());
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // Another program's entries with CRLF line ends, which the store must leave untouched.
    other.write("[LangManager]\r\nOtherTool.exe=.JPN\r\nOtherTool=C:\\Tools\r\n");
    other.close();

    IniLangManagerStore store = Store();
    store.SetLanguageExtension(".FRA");
    // Trailing slashes are dropped: "/opt/quorvel/bin//" reads back as "/opt/quorvel/bin".
    store.SetProgramFolder("/opt/quorvel/bin//");

    EXPECT_EQ(Store().LanguageExtension(), ".FRA");
    EXPECT_EQ(Store().ProgramFolder(), "/opt/quorvel/bin");
    // The new keys are appended after the others with the same CRLF ends. Quorvel.exe holds the
    // extension and Quorvel the folder.
    EXPECT_EQ(ReadFile(StorePath()),
              "[LangManager]\r\nOtherTool.exe=.JPN\r\nOtherTool=C:\\Tools\r\nQuorvel.exe=.FRA\r\n"
              "Quorvel=/opt/quorvel/bin\r\n");
}

TEST_F(IniLangManagerStoreTest, CreatesTheSharedFolderOnFirstWrite)
{
    Store().SetLanguageExtension(".DEU");

    EXPECT_TRUE(QFile::exists(StorePath()));
    EXPECT_EQ(Store().LanguageExtension(), ".DEU");
}

TEST_F(IniLangManagerStoreTest, FailedWriteIsReportedAndLosesNothingElse)
{
    // A plain file named config makes creating the store's folders fail.
    QFile blocker(m_dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();

    testing::internal::CaptureStderr();
    Store().SetLanguageExtension(".DEU");
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_NE(said.find("Unable to write to " + StorePath().toStdString()), std::string::npos) << said;
    // The failed write leaves nothing to read back.
    EXPECT_EQ(Store().LanguageExtension(), "");
}

TEST(IniLangManagerStore, DefaultPathFollowsXdgConfigHome)
{
    // The variable is set for the one call and put back at once, before any check can stop the
    // test.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/quorvel-config-home");
    const std::string path = IniLangManagerStore::DefaultPath();
    qputenv("XDG_CONFIG_HOME", saved);

    EXPECT_EQ(path, "/tmp/quorvel-config-home/Brenholt/LangManager.ini");
}

TEST(IniLangManagerStore, LinuxServicesUseItAndDryRunsDoNot)
{
    const auto clock = [] { return LocalMoment{}; };
    // A default-constructed choice, whose store must be the INI one.
    PlatformChoice linux;
    const PlatformBuild real = BuildPlatformServices(linux, clock);
    ASSERT_TRUE(real.services);
    EXPECT_NE(dynamic_cast<IniLangManagerStore*>(real.services->langManagerStore.get()), nullptr);

    QTemporaryDir dir;
    PlatformChoice dryRun{PlatformBackend::Recording,
                          dir.filePath(QStringLiteral("requests.log")).toStdString()};
    const PlatformBuild recorded = BuildPlatformServices(dryRun, clock);
    ASSERT_TRUE(recorded.services);
    // A dry run gets some other store, not the INI one.
    EXPECT_EQ(dynamic_cast<IniLangManagerStore*>(recorded.services->langManagerStore.get()), nullptr);
}

}  // namespace
}  // namespace quorvel
