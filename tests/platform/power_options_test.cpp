/*
 * Tests how the Linux code opens the desktop's power settings. A parameterized suite checks
 * PowerSettingsCommands: for each desktop name, the first command must be that desktop's own
 * program and arguments, and the list must keep the same length as the list for no desktop. The
 * OpenPowerSettings fixture writes fake shell programs into a temporary folder and passes that
 * folder as the search path to LinuxPowerOptions. It then calls OpenPowerOptions and reads back
 * the file the script writes, to see which program started and with which arguments.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "core/io/atomic_file.h"
#include "platform/linux/linux_power_options.h"
#include "platform/linux/power_settings_commands.h"
#include "support/qt_test_application.h"

namespace quorvel {
namespace {

struct DesktopCase {
    const char* desktop;
    const char* firstProgram;
    const char* firstArgument;  // empty: none
};

class PowerSettingsFor : public testing::TestWithParam<DesktopCase> {};

TEST_P(PowerSettingsFor, StartsWithTheDesktopsOwnAndKeepsTheRest)
{
    // Desktop names can be colon-separated lists, as in ubuntu:GNOME and Unknown:KDE; the cases
    // expect a known entry to be found anywhere in the list and case to be ignored (XFCE and
    // xfce).
    const QList<ProgramCommand> commands = PowerSettingsCommands(QString::fromLatin1(GetParam().desktop));
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands.front().program, QString::fromLatin1(GetParam().firstProgram));
    // firstArgument is an empty C string rather than null when there is none, so dereferencing it
    // tests whether its first character is the terminator.
    const QStringList arguments = *GetParam().firstArgument
                                      ? QStringList{QString::fromLatin1(GetParam().firstArgument)}
                                      : QStringList{};
    EXPECT_EQ(commands.front().arguments, arguments);
    // The list for no desktop holds every known program; an equal size shows that the desktop's
    // own program was moved to the front rather than added a second time.
    EXPECT_EQ(commands.size(), PowerSettingsCommands({}).size())
        << "every known program stays a fallback, once";
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, PowerSettingsFor,
    testing::Values(DesktopCase{"GNOME", "gnome-control-center", "power"},
                    DesktopCase{"ubuntu:GNOME", "gnome-control-center", "power"},
                    DesktopCase{"KDE", "systemsettings", "kcm_powerdevilprofilesconfig"},
                    DesktopCase{"XFCE", "xfce4-power-manager-settings", ""},
                    DesktopCase{"xfce", "xfce4-power-manager-settings", ""},
                    DesktopCase{"MATE", "mate-power-preferences", ""},
                    DesktopCase{"X-Cinnamon", "cinnamon-settings", "power"},
                    DesktopCase{"LXQt", "lxqt-config-powermanagement", ""},
                    DesktopCase{"Unknown:KDE", "systemsettings", "kcm_powerdevilprofilesconfig"},
                    DesktopCase{"", "gnome-control-center", "power"}),
    [](const testing::TestParamInfo<DesktopCase>& c) {
        // Test names may hold only letters, digits and underscores, so ':' and '-' are removed:
        // "ubuntu:GNOME" becomes ubuntuGNOME and "X-Cinnamon" becomes XCinnamon, and the empty
        // desktop is named None.
        const QString name =
            QString::fromLatin1(c.param.desktop).remove(QLatin1Char(':')).remove(QLatin1Char('-'));
        return name.isEmpty() ? std::string("None") : name.toStdString();
    });

class OpenPowerSettings : public testing::Test {
protected:
    // Every test gets the Qt application object before it starts processes or spins the event loop
    // through QTest.
    void SetUp() override { EnsureQtApplication(); }

    // A stand-in on the search path that writes down how it was started.
    void FakeProgram(const char* name)
    {
        // Written aside and moved in place, so the test never reads half of it.
        const std::string started = m_dir.filePath(QStringLiteral("started")).toStdString();
        // The script prints $0, the path it was run as, and then each argument on its own line; a
        // test then compares those lines with the expected program path and arguments.
        const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > '" + started +
                                   ".part' && mv '" + started + ".part' '" + started + "'\n";
        // Mode 0700 makes the script executable; an empty error string means the write succeeded.
        ASSERT_EQ(WriteFileAtomically(m_dir.filePath(QLatin1String(name)).toStdString(), script, 0700).error,
                  "");
    }

    std::string Started()
    {
        std::string text;
        const std::string started = m_dir.filePath(QStringLiteral("started")).toStdString();
        // qWaitFor polls for up to 5000 ms while processing events, because the program starts
        // asynchronously and its file can appear after OpenPowerOptions returns.
        if (!QTest::qWaitFor([&] { return ReadWholeFile(started, text); }, 5000)) {
            // This text can never match an expected value, so the EXPECT_EQ shows a readable
            // mismatch instead of an empty string.
            return "<nothing started>";
        }
        return text;
    }

    QTemporaryDir m_dir;
};

TEST_F(OpenPowerSettings, StartsTheDesktopsProgramWithItsArguments)
{
    FakeProgram("systemsettings");
    FakeProgram("gnome-control-center");
    // The search path holds only the temporary folder, so only the fake programs can be found;
    // both exist, and KDE's own program comes first, so systemsettings must be the one started.
    EXPECT_TRUE(LinuxPowerOptions(QStringLiteral("KDE"), {m_dir.path()}).OpenPowerOptions());
    EXPECT_EQ(Started(), m_dir.filePath(QStringLiteral("systemsettings")).toStdString() +
                             "\nkcm_powerdevilprofilesconfig\n");
}

TEST_F(OpenPowerSettings, FallsBackToAnotherDesktopsProgram)
{
    FakeProgram("gnome-control-center");
    EXPECT_TRUE(LinuxPowerOptions(QStringLiteral("XFCE"), {m_dir.path()}).OpenPowerOptions());
    // XFCE's own program is missing, so the next command in the list whose program exists is used:
    // gnome-control-center with "power".
    EXPECT_EQ(Started(), m_dir.filePath(QStringLiteral("gnome-control-center")).toStdString() + "\npower\n");
}

TEST_F(OpenPowerSettings, NoProgramAtAllStartsNothingAndSaysSo)
{
    // The window tells the user from this answer; a silent menu item looks broken.
    EXPECT_FALSE(LinuxPowerOptions(QStringLiteral("GNOME"), {m_dir.path()}).OpenPowerOptions());
    // The pause gives a wrongly started process time to write its file before the test checks that
    // no file exists.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("started"))));
}

}  // namespace
}  // namespace quorvel
