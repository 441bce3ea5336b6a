/*
 * Pins the exact line each request writes to the RequestLog when it is made through the Recording
 * backend's services. The log is built with a clock that always returns kMoment, so every line
 * starts with kStamp. Each table case makes one call through the PlatformServices interfaces and
 * must produce exactly one line: the stamp, the request name and any logged arguments. A separate
 * test requires that queries leave the log empty.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/platform_services.h"
#include "platform/recording/recording_backend.h"
#include "platform/recording/request_log.h"

namespace quorvel {
namespace {

using namespace std::chrono;

// kMoment and kStamp go together: 2024-03-05 at 07:08:09, with the last field 4 printed as
// three-digit milliseconds (.004), followed by the space that separates the stamp from the
// request.
constexpr LocalMoment kMoment{Date{2024, 3, 5}, TimeOfDay{7, 8, 9}, 4};
constexpr const char* kStamp = "2024-03-05T07:08:09.004 ";

// sys_days turns the calendar day into days since the Unix epoch, and the hours, minutes and
// seconds are added on top; for example, Utc(2024y / 3 / 6, 6, 0, 0) is logged as
// 2024-03-06T06:00:00Z.
sys_seconds Utc(year_month_day day, int h, int m, int s)
{
    return sys_days{day} + hours{h} + minutes{m} + seconds{s};
}

struct RecordedCase {
    const char* name;
    // Holds one call on the services, so each case can be a lambda that reaches its own interface.
    std::function<void(const PlatformServices&)> request;
    std::string expected;  // the line after the time stamp
};

// gtest uses this overload, found by argument-dependent lookup, to print only the case name
// instead of the raw bytes of a struct that holds a std::function.
void PrintTo(const RecordedCase& c, std::ostream* out)
{
    *out << c.name;
}

class RecordedRequests : public testing::TestWithParam<RecordedCase> {};

// Each request goes through the interface the windows will hold, so a mis-wired backend shows too.
TEST_P(RecordedRequests, WriteOneLineInTheirFixedForm)
{
    // The test keeps its own pointer to the log so it can read the lines after the backend has
    // written them.
    auto log = std::make_shared<RequestLog>([] { return kMoment; });
    const RecordingBackend backend(log);
    GetParam().request(backend.Services());
    // The count is asserted first, so front() is never called on an empty list.
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_EQ(log->Lines().front(), kStamp + GetParam().expected);
}

// In the expected forms, parameters follow the program path only when they are non-empty, with no
// trailing space; instants print as UTC with a Z suffix; durations print as whole seconds (210);
// booleans print as 0 or 1; and dial-up and auto-logon lines carry the connection or user name but
// no password.
const RecordedCase kCases[] = {
    {"LogOff", [](const PlatformServices& s) { s.session->LogOffSession(); }, "LogOffSession"},
    {"Restart", [](const PlatformServices& s) { s.session->RestartSystem(); }, "RestartSystem"},
    {"RestartForced", [](const PlatformServices& s) { s.session->RestartSystemForced(); },
     "RestartSystemForced"},
    {"PowerOff", [](const PlatformServices& s) { s.session->PowerOffSystem(); }, "PowerOffSystem"},
    {"PowerOffForced", [](const PlatformServices& s) { s.session->PowerOffSystemForced(); },
     "PowerOffSystemForced"},
    {"Suspend", [](const PlatformServices& s) { s.sleep->Suspend(); }, "Suspend"},
    {"Hibernate", [](const PlatformServices& s) { s.sleep->Hibernate(); }, "Hibernate"},
    {"MonitorOff", [](const PlatformServices& s) { s.monitorPower->TurnMonitorOff(); }, "TurnMonitorOff"},
    {"Lock", [](const PlatformServices& s) { s.desktopLock->LockDesktop(); }, "LockDesktop"},
    {"PowerOptions", [](const PlatformServices& s) { s.powerOptions->OpenPowerOptions(); },
     "OpenPowerOptions"},
    {"KillTask", [](const PlatformServices& s) { s.processControl->KillTask("notepad.exe"); },
     "KillTask notepad.exe"},
    {"StartProgramWithParameters",
     [](const PlatformServices& s) { s.launcher->StartProgram("/usr/bin/gedit", "-x --new-window"); },
     "StartProgram /usr/bin/gedit -x --new-window"},
    {"StartProgramAlone", [](const PlatformServices& s) { s.launcher->StartProgram("/usr/bin/gedit", ""); },
     "StartProgram /usr/bin/gedit"},
    {"ShellOpen", [](const PlatformServices& s) { s.launcher->ShellOpen("https://example.org/a?b=c"); },
     "ShellOpen https://example.org/a?b=c"},
    {"ArmWakeTimer",
     [](const PlatformServices& s) { s.wakeTimer->ArmWakeTimer(Utc(2024y / 3 / 6, 6, 0, 0)); },
     "ArmWakeTimer 2024-03-06T06:00:00Z"},
    {"ArmWakeTimerLeapDay",
     [](const PlatformServices& s) { s.wakeTimer->ArmWakeTimer(Utc(2024y / 2 / 29, 23, 59, 59)); },
     "ArmWakeTimer 2024-02-29T23:59:59Z"},
    {"CancelWakeTimer", [](const PlatformServices& s) { s.wakeTimer->CancelWakeTimer(); }, "CancelWakeTimer"},
    {"ArmWakeTestTimer", [](const PlatformServices& s) { s.wakeTimer->ArmWakeTestTimer(seconds{210}); },
     "ArmWakeTestTimer 210"},
    {"KeepAwake", [](const PlatformServices& s) { s.keepAwake->KeepAwake(); }, "KeepAwake"},
    {"ClearKeepAwake", [](const PlatformServices& s) { s.keepAwake->ClearKeepAwake(); }, "ClearKeepAwake"},
    {"ScreenSaverOff", [](const PlatformServices& s) { s.screenSaver->SetScreenSaver(false); },
     "SetScreenSaver 0"},
    {"ScreenSaverOn", [](const PlatformServices& s) { s.screenSaver->SetScreenSaver(true); },
     "SetScreenSaver 1"},
    {"SetSystemTime",
     [](const PlatformServices& s) {
         // A default sys_seconds is the epoch, so the line reads 1970-01-01T00:00:00Z; the
         // authorization kind (Interactive here, Silent in the next case) does not appear in the
         // line.
         s.systemClock->SetSystemTime(sys_seconds{}, ClockAuthorization::Interactive);
     },
     "SetSystemTime 1970-01-01T00:00:00Z"},
    {"SetSystemTimeYearEnd",
     [](const PlatformServices& s) {
         s.systemClock->SetSystemTime(Utc(2038y / 12 / 31, 23, 5, 7), ClockAuthorization::Silent);
     },
     "SetSystemTime 2038-12-31T23:05:07Z"},
    {"StartClockSync", [](const PlatformServices& s) { s.clockSync->StartClockSync("time.example.org"); },
     "StartClockSync time.example.org"},
    {"ReplayMacro",
     [](const PlatformServices& s) {
         // Only the macro's path is logged; the macro lines, the 2000 ms and the last argument
         // leave no trace.
         s.macroReplayer->ReplayMacro("/home/u/a.mco", {"", "0 M 1 2"}, milliseconds{2000}, {});
     },
     "ReplayMacro /home/u/a.mco"},
    {"DialConnection",
     [](const PlatformServices& s) { s.dialUp->DialConnection("My ISP", "user@isp", "secret"); },
     "DialConnection My ISP"},
    {"CreatePhonebookEntry", [](const PlatformServices& s) { s.dialUp->CreatePhonebookEntry([] {}); },
     "CreatePhonebookEntry"},
    {"SetAutostart", [](const PlatformServices& s) { s.autostart->SetAutostart("/opt/quorvel/quorvel"); },
     "SetAutostart /opt/quorvel/quorvel"},
    {"ClearAutostart", [](const PlatformServices& s) { s.autostart->ClearAutostart(); }, "ClearAutostart"},
    {"EnableAutoLogon", [](const PlatformServices& s) { s.autoLogon->EnableAutoLogon("anna", "pw"); },
     "EnableAutoLogon anna"},
    {"DisableAutoLogon", [](const PlatformServices& s) { s.autoLogon->DisableAutoLogon(); },
     "DisableAutoLogon"},
    {"LangManagerFolder",
     [](const PlatformServices& s) { s.langManagerStore->SetProgramFolder("/opt/quorvel"); },
     "SetLangManagerFolder /opt/quorvel"},
    {"LangManagerExtension",
     [](const PlatformServices& s) { s.langManagerStore->SetLanguageExtension(".FRA"); },
     "SetLangManagerExtension .FRA"},
    {"DebugPrivilege", [](const PlatformServices& s) { s.privileges->EnableDebugPrivilege(); },
     "EnableDebugPrivilege"},
    {"ShutdownPrivilegeOn", [](const PlatformServices& s) { s.privileges->EnabledDebugPrivilege(true); },
     "EnabledDebugPrivilege 1"},
    {"ShutdownPrivilegeOff", [](const PlatformServices& s) { s.privileges->EnabledDebugPrivilege(false); },
     "EnabledDebugPrivilege 0"},
    {"ResumePasswordAutoLogon",
     [](const PlatformServices& s) { s.powerPolicy->ApplyResumePasswordPolicy(true); },
     "ApplyResumePasswordPolicy 1"},
    {"ResumePasswordAsked",
     [](const PlatformServices& s) { s.powerPolicy->ApplyResumePasswordPolicy(false); },
     "ApplyResumePasswordPolicy 0"},
    {"ReserveHibernationFile", [](const PlatformServices& s) { s.powerPolicy->ReserveHibernationFile(); },
     "ReserveHibernationFile"},
    {"HookOn", [](const PlatformServices& s) { s.macroRecorder->HookOn([](const RecordedInput&) {}); },
     "HookOn"},
    {"HookOff", [](const PlatformServices& s) { s.macroRecorder->HookOff(); }, "HookOff"},
};

// Each case name becomes the test suffix, as in
// Operations/RecordedRequests.WriteOneLineInTheirFixedForm/LogOff, so every name must be unique
// and must use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Operations, RecordedRequests, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RecordedCase>& c) { return c.param.name; });

TEST(RecordedRequests, QueriesLeaveNoLine)
{
    auto log = std::make_shared<RequestLog>([] { return kMoment; });
    // The RecordingBackend here is a temporary that ends with this statement, so the test relies
    // on the shared pointers in the returned services keeping the service objects alive.
    const PlatformServices services = RecordingBackend(log).Services();
    services.powerCapabilities->RtcWake();
    services.powerEvents->IsSystemResumeAutomatic();
    services.dialUp->ReadPhonebookEntries([](const PhonebookListing&) {});
    services.autostart->AutostartCommand();
    services.autoLogon->ReadAutoLogon();
    services.autoLogon->CanChangeAutoLogon();
    services.langManagerStore->ProgramFolder();
    // Each read above, including the phonebook listing and both auto-logon queries, must leave the
    // log empty.
    EXPECT_TRUE(log->Lines().empty());
}

}  // namespace
}  // namespace quorvel
