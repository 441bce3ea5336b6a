#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/unsupported/unsupported_auto_logon.h"
#include "platform/unsupported/unsupported_autostart.h"
#include "platform/unsupported/unsupported_dial_up.h"
#include "platform/unsupported/unsupported_macro_recorder.h"
#include "platform/unsupported/unsupported_macro_replayer.h"

namespace quorvel {
namespace {

struct NoticeCase {
    std::string name;
    // Makes the service with the given sink and asks it for the request twice.
    std::function<void(const NoticeSink&)> requestTwice;
    std::string notice;
};

class UnsupportedNoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(UnsupportedNoticeTest, RequestSaysOnceThatItCannotBeDone)
{
    std::vector<std::string> lines;
    // Collects every line the sink receives; the check that follows allows exactly one line, the
    // case's notice.
    GetParam().requestTwice([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines, std::vector<std::string>{GetParam().notice});
}

INSTANTIATE_TEST_SUITE_P(
    Services, UnsupportedNoticeTest,
    testing::Values(
        NoticeCase{"ReplayMacro",
                   [](const NoticeSink& sink) {
                       UnsupportedMacroReplayer replayer(sink);
                       replayer.ReplayMacro("a.mcr", {"editor", "1 2 3"}, std::chrono::milliseconds{0}, {});
                       // A second replay with other arguments must still add no second notice.
                       replayer.ReplayMacro("b.mcr", {"editor"}, std::chrono::milliseconds{0}, {});
                   },
                   "Replaying a macro is not supported on this system"},
        NoticeCase{"DialConnection",
                   [](const NoticeSink& sink) {
                       UnsupportedDialUp dialUp(sink);
                       dialUp.DialConnection("Office", "me", "secret", {});
                       // Creating a phonebook entry is the second request here; it must fail and
                       // share the single dial-up notice.
                       EXPECT_FALSE(dialUp.CreatePhonebookEntry([] {}));
                   },
                   "Dial-up networking is not supported on this system"},
        NoticeCase{"SetAutostart",
                   [](const NoticeSink& sink) {
                       UnsupportedAutostart autostart(sink);
                       autostart.SetAutostart("/usr/bin/quorvel");
                       autostart.SetAutostart("/usr/bin/quorvel");
                   },
                   "Starting at logon is not supported on this system"},
        NoticeCase{"EnableAutoLogon",
                   [](const NoticeSink& sink) {
                       UnsupportedAutoLogon autoLogon(sink);
                       autoLogon.EnableAutoLogon("me", "");
                       autoLogon.EnableAutoLogon("me", "");
                   },
                   "Automatic logon is not supported on this system"}),
    [](const testing::TestParamInfo<NoticeCase>& caseInfo) { return caseInfo.param.name; });

// Reading a setting the system does not have is an answer, not a failure: it stays quiet.
TEST(UnsupportedServices, ReadingAnswersOffWithoutANotice)
{
    std::vector<std::string> lines;
    const NoticeSink sink = [&lines](const std::string& line) { lines.push_back(line); };
    UnsupportedDialUp dialUp(sink);
    UnsupportedAutostart autostart(sink);
    UnsupportedAutoLogon autoLogon(sink);

    bool listed = false;
    // The listing arrives through a callback; listed shows that the callback ran at all, not only
    // that no entries came.
    dialUp.ReadPhonebookEntries([&listed](const PhonebookListing& listing) {
        listed = true;
        EXPECT_TRUE(listing.entries.empty());
    });
    EXPECT_TRUE(listed);
    EXPECT_EQ(autostart.AutostartCommand(), "");
    // Clearing something that was never set counts as nothing to report, and so does
    // DisableAutoLogon below.
    autostart.ClearAutostart();
    const AutoLogonSettings settings = autoLogon.ReadAutoLogon();
    EXPECT_FALSE(settings.enabled);
    EXPECT_EQ(settings.userName, "");
    EXPECT_FALSE(autoLogon.CanChangeAutoLogon());
    autoLogon.DisableAutoLogon();
    // The streamed front() is evaluated only when the check fails, and then lines holds at least
    // one entry, the first unexpected notice.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST(UnsupportedServices, MacroRecorderCountsAsMissingLibrary)
{
    UnsupportedMacroRecorder recorder;
    bool reported = false;
    // With no sink, this result is the recorder's only report.
    EXPECT_EQ(recorder.HookOn([&reported](const RecordedInput&) { reported = true; }),
              HookResult::LibraryMissing);
    // HookOff after a failed HookOn must do nothing, and the callback must still never have been
    // called.
    recorder.HookOff();
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace quorvel
