#include "app/package_marker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quorvel {
namespace {

// An unpacked prefix: bin/ with the program, and the marker where the package puts it.
class PackageMarkerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_prefix.isValid());
        ASSERT_TRUE(QDir(m_prefix.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(m_prefix.path()).mkpath(QStringLiteral("share/quorvel")));
    }
    void WriteMarker(const QByteArray& contents)
    {
        QFile marker(m_prefix.filePath(QStringLiteral("share/quorvel/packaged")));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        marker.write(contents);
    }
    QString Bin() const { return m_prefix.filePath(QStringLiteral("bin")); }

    QTemporaryDir m_prefix;
};

TEST_F(PackageMarkerTest, GivesTheMarkersCommandFromBesideTheProgram)
{
    WriteMarker("apt remove quorvel\n");
    EXPECT_EQ(PackageRemoveCommand(Bin()), QStringLiteral("apt remove quorvel"));
}

TEST_F(PackageMarkerTest, NoMarkerMeansNoPackage)
{
    EXPECT_EQ(PackageRemoveCommand(Bin()), QString());
    // A build tree's program folder has no share/ beside it.
    EXPECT_EQ(PackageRemoveCommand(m_prefix.filePath(QStringLiteral("build/src/app"))), QString());
}

}  // namespace
}  // namespace quorvel
