#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/macro_library_location.h"

namespace quorvel {
namespace {

// The build tree puts the library beside the program; without it there, and with no installed
// one, recording says the library is missing.
TEST(MacroLibraryLocation, BesideTheProgramOrNone)
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_EQ(FindMacroLibrary(bin), QString());

    QFile library(QDir(bin).filePath(QStringLiteral("libquorvelmacro.so")));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.close();
    EXPECT_EQ(FindMacroLibrary(bin), library.fileName());
}

}  // namespace
}  // namespace quorvel
