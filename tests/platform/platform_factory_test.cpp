/*
 * Checks that BuildPlatformServices turns a backend choice into a filled PlatformServices set, or
 * into an error message when it cannot. The Recording choice is driven with a fixed clock, so the
 * lines it appends to its log file can be compared character for character. The Linux choice is
 * built against a private D-Bus, so building reaches no service of the real machine. The last test
 * compares the dynamic type of each service slot between the two choices, and it relies on
 * PlatformServices holding only shared_ptr members so that the struct's size counts its slots.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/io/atomic_file.h"
#include "platform/linux/accounts_service_auto_logon.h"
#include "platform/linux/linux_macro_recorder.h"
#include "platform/linux/linux_macro_replayer.h"
#include "platform/linux/linux_power_backend.h"
#include "platform/linux/xdg_autostart.h"
#include "platform/platform_factory.h"
#include "platform/recording/recording_backend.h"
#include "support/private_bus.h"
#include "support/qt_test_application.h"

namespace quorvel {
namespace {

// Fixed clock handed to the factory, so every request line gets the stamp 2024-06-01T12:30:00.250;
// the last field, 250, is printed as the milliseconds after the seconds.
LocalMoment FixedMoment()
{
    return LocalMoment{Date{2024, 6, 1}, TimeOfDay{12, 30, 0}, 250};
}

TEST(PlatformFactory, RecordingChoiceAppendsRequestsToTheGivenFile)
{
    // QTemporaryDir removes the folder and the log inside it when it goes out of scope, so runs
    // leave nothing behind.
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("dry.log")).toStdString();
    // The second field of the choice is the log path that the Recording backend appends to.
    const PlatformBuild build = BuildPlatformServices({PlatformBackend::Recording, path}, FixedMoment);
    // ASSERT ends the test here if building failed, before the dereferences below, and prints the
    // factory's message.
    ASSERT_TRUE(build.services) << build.error;
    build.services->session->PowerOffSystemForced();
    build.services->wakeTimer->CancelWakeTimer();

    std::string contents;
    // Both calls share the one fixed moment, so the two lines differ only in the request name, and
    // they appear in the order the calls were made.
    ASSERT_TRUE(ReadWholeFile(path, contents));
    EXPECT_EQ(contents,
              "2024-06-01T12:30:00.250 PowerOffSystemForced\n"
              "2024-06-01T12:30:00.250 CancelWakeTimer\n");
}

TEST(PlatformFactory, UnopenableFileGivesAMessageNamingIt)
{
    QTemporaryDir dir;
    // The intermediate folders do not exist, so the file cannot be opened; the test checks only
    // that the message contains the full path, not its wording.
    const std::string path = dir.filePath(QStringLiteral("no/such/folder/dry.log")).toStdString();
    const PlatformBuild build = BuildPlatformServices({PlatformBackend::Recording, path}, FixedMoment);
    EXPECT_FALSE(build.services);
    EXPECT_NE(build.error.find(path), std::string::npos) << build.error;
}

void ExpectFullSet(const PlatformServices& s)
{
    // All listed slots are tested in one expression, so a failure does not say which service was
    // null.
    EXPECT_TRUE(s.session && s.sleep && s.powerCapabilities && s.keepAwake && s.powerEvents && s.wakeTimer &&
                s.powerPolicy && s.privileges && s.screenSaver && s.desktopLock && s.monitorPower &&
                s.powerOptions && s.launcher && s.processControl && s.systemClock && s.macroReplayer &&
                s.macroRecorder && s.dialUp && s.autostart && s.autoLogon && s.langManagerStore);
}

TEST(PlatformFactory, RecordingChoiceCarriesNothingOut)
{
    // With an empty log path the build must still succeed and hand out recording services.
    const PlatformBuild build = BuildPlatformServices({PlatformBackend::Recording, {}}, FixedMoment);
    ASSERT_TRUE(build.services) << build.error;
    ExpectFullSet(*build.services);
    // dynamic_pointer_cast yields null unless the object behind the interface is of that class or
    // derived from it, so this checks the concrete kind that was built.
    EXPECT_TRUE(std::dynamic_pointer_cast<RecordingSessionControl>(build.services->session));
    EXPECT_TRUE(std::dynamic_pointer_cast<RecordingWakeTimer>(build.services->wakeTimer));
}

// The Linux choice talks to the buses of the environment: here private ones, so the machine's
// own services never hear of the test. Building sends nothing.
TEST(PlatformFactory, LinuxChoiceCarriesPowerRequestsOut)
{
    EnsureQtApplication();
    PrivateBus bus;
    // An empty address means the private bus did not start; Problem() carries the reason into the
    // failure message.
    ASSERT_FALSE(bus.Address().isEmpty()) << bus.Problem().toStdString();
    // Both the system and the session address point at the same private bus, and they must be set
    // before BuildPlatformServices connects; qputenv changes the whole process, so later tests in
    // the same run see these values too.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.Address().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());

    const PlatformBuild build = BuildPlatformServices({PlatformBackend::Linux, {}}, FixedMoment);
    ASSERT_TRUE(build.services) << build.error;
    ExpectFullSet(*build.services);
    EXPECT_TRUE(std::dynamic_pointer_cast<LinuxSessionControl>(build.services->session));
    EXPECT_TRUE(std::dynamic_pointer_cast<LinuxSleepControl>(build.services->sleep));
    EXPECT_TRUE(std::dynamic_pointer_cast<LinuxWakeTimer>(build.services->wakeTimer));
    EXPECT_TRUE(std::dynamic_pointer_cast<LinuxDesktopLock>(build.services->desktopLock));
    EXPECT_TRUE(std::dynamic_pointer_cast<LinuxPowerEvents>(build.services->powerEvents));
    EXPECT_TRUE(std::dynamic_pointer_cast<XdgAutostart>(build.services->autostart));
    EXPECT_TRUE(std::dynamic_pointer_cast<AccountsServiceAutoLogon>(build.services->autoLogon));
    // Macros are recorded and replayed for real; only a dry run logs them.
    EXPECT_TRUE(std::dynamic_pointer_cast<LinuxMacroRecorder>(build.services->macroRecorder));
    EXPECT_TRUE(std::dynamic_pointer_cast<LinuxMacroReplayer>(build.services->macroReplayer));
}

// The dynamic type of every service, in the order of PlatformServices.
std::vector<const std::type_info*> ServiceTypes(const PlatformServices& s)
{
    // typeid on a dereferenced polymorphic object gives its dynamic type; a null slot would make
    // typeid throw std::bad_typeid instead.
    const auto type = [](const auto& service) -> const std::type_info* { return &typeid(*service); };
    return {type(s.session),         type(s.sleep),          type(s.powerCapabilities),
            type(s.keepAwake),       type(s.powerEvents),    type(s.wakeTimer),
            type(s.powerPolicy),     type(s.privileges),     type(s.screenSaver),
            type(s.desktopLock),     type(s.monitorPower),   type(s.powerOptions),
            type(s.launcher),        type(s.processControl), type(s.systemClock),
            type(s.clockSync),       type(s.macroReplayer),  type(s.macroRecorder),
            type(s.dialUp),          type(s.autostart),      type(s.autoLogon),
            type(s.langManagerStore)};
}

// Only a dry run may record: a service without a Linux backend says it is unsupported instead
// of writing request lines nobody asked for.
TEST(PlatformFactory, LinuxChoiceRecordsNoService)
{
    EnsureQtApplication();
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().isEmpty()) << bus.Problem().toStdString();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.Address().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toUtf8());

    const PlatformBuild real = BuildPlatformServices({PlatformBackend::Linux, {}}, FixedMoment);
    const PlatformBuild recorded = BuildPlatformServices({PlatformBackend::Recording, {}}, FixedMoment);
    ASSERT_TRUE(real.services && recorded.services);
    ExpectFullSet(*real.services);
    const std::vector<const std::type_info*> realTypes = ServiceTypes(*real.services);
    const std::vector<const std::type_info*> recordedTypes = ServiceTypes(*recorded.services);
    // 22 entries times the size of a shared_ptr must equal the struct's size; a new member grows
    // the struct and fails here, before the loop compares lists that no longer line up.
    ASSERT_EQ(realTypes.size() * sizeof(std::shared_ptr<void>), sizeof(PlatformServices))
        << "a service was added to PlatformServices but not to this check";
    for (std::size_t i = 0; i < realTypes.size(); ++i) {
        // Each Linux slot must differ in dynamic type from its Recording counterpart; name() is
        // implementation-defined and may be mangled, but it still identifies the class.
        EXPECT_NE(*realTypes[i], *recordedTypes[i]) << "service " << i << ": " << realTypes[i]->name();
    }
}

}  // namespace
}  // namespace quorvel
