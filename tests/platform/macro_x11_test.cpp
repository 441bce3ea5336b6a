#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/linux/linux_macro_recorder.h"
#include "platform/linux/linux_macro_replayer.h"
#include "platform/linux/x11_virtual_keys.h"
#include "support/private_x_server.h"
#include "support/qt_test_application.h"
#include "support/xrecord_capture.h"

// Last: X's macros (None, Status, Bool) would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// DISPLAY for the recorder library, which opens the display it is given there.
class ScopedDisplay {
public:
    explicit ScopedDisplay(const std::string& name)
    {
        const char* old = getenv("DISPLAY");
        m_had = old != nullptr;
        m_old = m_had ? old : "";
        setenv("DISPLAY", name.c_str(), 1);
    }
    ~ScopedDisplay()
    {
        if (m_had) {
            setenv("DISPLAY", m_old.c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
    }

private:
    bool m_had = false;
    std::string m_old;
};

// A virtual X server shared by the tests of this file; each test reads only the events it
// caused, between its own markers.
class MacroX11Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = std::make_unique<test::PrivateXServer>(); }
    static void TearDownTestSuite() { s_server.reset(); }

    void SetUp() override
    {
        // The recorder's blocks have one name per user, so tests that record from two test
        // processes at once would take each other's: they take turns.
        const std::string lock = "/tmp/quorvel-macro-blocks-" + std::to_string(getuid()) + ".lock";
        m_turn = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(m_turn, 0);
        ASSERT_EQ(flock(m_turn, LOCK_EX), 0);
        EnsureQtApplication();
        if (s_server->Name().empty()) {
            GTEST_SKIP() << "Xvfb is not installed or did not start";
        }
        m_display = XOpenDisplay(s_server->Name().c_str());
        ASSERT_NE(m_display, nullptr);
    }
    void TearDown() override
    {
        if (m_display != nullptr) {
            XCloseDisplay(m_display);
        }
        if (m_turn >= 0) {
            close(m_turn);
        }
    }

    MacroSession X11Session() const { return MacroSession{"x11", "", s_server->Name()}; }

    // The test's own input, as a person would type it. A round trip after each: the server hands
    // recorded events on when it next writes to some client, and on a bare server nobody else
    // gets anything.
    void Key(KeySym keysym, bool press) const
    {
        XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keysym), press ? True : False, CurrentTime);
        XSync(m_display, False);
    }
    void Move(int x, int y) const
    {
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        XSync(m_display, False);
    }
    void Button(unsigned button, bool press) const
    {
        XTestFakeButtonEvent(m_display, button, press ? True : False, CurrentTime);
        XSync(m_display, False);
    }

    // Replays `lines` and returns whether the whole macro played.
    bool Replay(const std::vector<std::string>& lines) const
    {
        LinuxMacroReplayer replayer(X11Session(), {});
        std::promise<bool> done;
        std::future<bool> complete = done.get_future();
        replayer.ReplayMacro("test.mco", lines, 0ms, [&done](bool whole) { done.set_value(whole); });
        EXPECT_EQ(complete.wait_for(20s), std::future_status::ready);
        return complete.get();
    }

    // What the capture saw before the test's end marker (a press of Z), which it sends now.
    std::vector<test::CapturedInput> UpToMarker(const test::XRecordCapture& capture) const
    {
        const unsigned marker = capture.Keycode(XK_z);
        Key(XK_z, true);
        Key(XK_z, false);
        const auto until = std::chrono::steady_clock::now() + 10s;
        for (;;) {
            std::vector<test::CapturedInput> events = capture.Events();
            for (std::size_t i = 0; i < events.size(); ++i) {
                if (events[i].type == KeyPress && events[i].detail == marker) {
                    events.resize(i);
                    return events;
                }
            }
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "the marker never arrived";
                return events;
            }
            usleep(10000);
        }
    }

    static std::unique_ptr<test::PrivateXServer> s_server;
    Display* m_display = nullptr;
    int m_turn = -1;  // held while the test runs
};

std::unique_ptr<test::PrivateXServer> MacroX11Test::s_server;

struct Seen {
    int type;
    unsigned detail;
    int x = -1;  // -1: not compared
    int y = -1;

    bool operator==(const Seen&) const = default;
};

std::vector<Seen> Compared(const std::vector<test::CapturedInput>& events, const std::vector<Seen>& expected)
{
    std::vector<Seen> seen;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const bool position = i < expected.size() && expected[i].x >= 0;
        seen.push_back(
            Seen{events[i].type, events[i].detail, position ? events[i].x : -1, position ? events[i].y : -1});
    }
    return seen;
}

std::string BlockFile(const std::string& name)
{
    return "/dev/shm" + name;
}

TEST_F(MacroX11Test, RecorderReportsKeysButtonsAndMotionUntilCtrlEsc)
{
    const ScopedDisplay display(s_server->Name());
    const MacroBlockNames blocks = MacroBlockNames::ForUser(getuid());
    LinuxMacroRecorder recorder(
        MacroRecorderSetup{QStringLiteral(QUORVEL_MACRO_LIBRARY), blocks, X11Session()});
    std::vector<RecordedInput> reports;
    ASSERT_EQ(recorder.HookOn([&](const RecordedInput& input) {
        reports.push_back(input);
        if (input.code == 122) {
            recorder.HookOff();
        }
    }),
              HookResult::Started);
    for (const std::string& name : {blocks.hook, blocks.pointer}) {
        struct stat info {};
        ASSERT_EQ(stat(BlockFile(name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600U) << name << " carries every keystroke";
    }

    Move(100, 200);
    Button(1, true);
    Button(1, false);
    Button(4, true);  // a wheel step
    Button(4, false);
    Key(XK_a, true);
    Key(XK_a, false);
    Key(XK_Shift_R, true);
    Key(XK_Shift_R, false);
    Key(XK_Control_L, true);
    Key(XK_Escape, true);
    Key(XK_Escape, false);
    Key(XK_Control_L, false);
    const auto until = std::chrono::steady_clock::now() + 10s;
    while ((reports.empty() || reports.back().code != 122) && std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    struct Expected {
        int code;
        bool released;
        int x;
        int y;
    };
    const std::vector<Expected> expected = {
        {512, false, 100, 200}, {513, false, 100, 200}, {514, false, 100, 200}, {522, false, 100, 200},
        {65, false, -1, -1},    {65, true, -1, -1},     {16, false, -1, -1},    {16, true, -1, -1},
        {17, false, -1, -1},    {122, false, -1, -1},
    };
    ASSERT_EQ(reports.size(), expected.size()) << "the Escape and Control releases come after the stop";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reports[i].code, expected[i].code) << i;
        EXPECT_EQ((reports[i].keyFlags & 0x80000000U) != 0, expected[i].released) << i;
        if (expected[i].x >= 0) {
            EXPECT_EQ(reports[i].x, expected[i].x) << i;
            EXPECT_EQ(reports[i].y, expected[i].y) << i;
        }
        if (i > 0) {
            EXPECT_GE(reports[i].seen, reports[i - 1].seen) << i;
        }
    }
    for (const std::string& name : {blocks.hook, blocks.pointer}) {
        EXPECT_NE(access(BlockFile(name).c_str(), F_OK), 0) << name << " outlives the recording";
    }
}

struct HookCase {
    const char* name;
    QString library;
    MacroBlockNames blocks;
    MacroSession session;  // display filled in by the test when empty
    HookResult result;
};

TEST_F(MacroX11Test, RecorderSaysWhatIsMissing)
{
    const ScopedDisplay display(s_server->Name());
    const MacroBlockNames good = MacroBlockNames::ForUser(getuid());
    const HookCase cases[] = {
        {"no library", QString(), good, {}, HookResult::LibraryMissing},
        {"library gone",
         QStringLiteral("/nonexistent/libquorvelmacro.so"),
         good,
         {},
         HookResult::LibraryMissing},
        {"library without the functions", QStringLiteral("libm.so.6"), good, {}, HookResult::HookFailed},
        {"hook block not creatable",
         QStringLiteral(QUORVEL_MACRO_LIBRARY),
         {"/no/such", good.pointer},
         {},
         HookResult::HookFailed},
        {"pointer block not creatable",
         QStringLiteral(QUORVEL_MACRO_LIBRARY),
         {good.hook, "/no/such"},
         {},
         HookResult::HookFailed},
        {"wayland",
         QStringLiteral(QUORVEL_MACRO_LIBRARY),
         good,
         {"wayland", "wayland-0", ":0"},
         HookResult::NeedsX11},
        {"no display", QStringLiteral(QUORVEL_MACRO_LIBRARY), good, {"x11", "", ""}, HookResult::NeedsX11},
    };
    for (const HookCase& c : cases) {
        MacroSession session = c.session.sessionType.empty() ? X11Session() : c.session;
        LinuxMacroRecorder recorder(MacroRecorderSetup{c.library, c.blocks, session});
        EXPECT_EQ(recorder.HookOn([](const RecordedInput&) {}), c.result) << c.name;
        recorder.HookOff();
        EXPECT_NE(access(BlockFile(good.hook).c_str(), F_OK), 0) << c.name;
    }
}

// Called without the program's blocks the library watches nothing.
TEST_F(MacroX11Test, LibraryRefusesToStartWithoutTheBlocks)
{
    const ScopedDisplay display(s_server->Name());
    void* library = dlopen(QUORVEL_MACRO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Entry = int (*)();
    const auto hookOn = reinterpret_cast<Entry>(dlsym(library, "HookOn"));
    const auto hookOff = reinterpret_cast<Entry>(dlsym(library, "HookOff"));
    ASSERT_TRUE(hookOn != nullptr && hookOff != nullptr);
    EXPECT_EQ(hookOn(), 0);
    hookOff();
    dlclose(library);
}

// A file as the original platform writes it: "a", Enter, the left Shift, a left click.
TEST_F(MacroX11Test, ReplayTypesAndClicksWhatAnOriginalFileSays)
{
    test::XRecordCapture capture(s_server->Name());
    ASSERT_TRUE(capture.IsRunning());
    Move(1, 1);
    EXPECT_TRUE(Replay({"", "0 K 65", "20 U 65", "40 K 13", "60 U 13", "80 K 160", "100 U 160",
                        "120 L 100 200", "140 P 100 200", "160  300 310"}));
    const auto events = UpToMarker(capture);
    const unsigned a = capture.Keycode(XK_a);
    const unsigned enter = capture.Keycode(XK_Return);
    const unsigned shift = capture.Keycode(XK_Shift_L);
    const std::vector<Seen> expected = {
        {KeyPress, a},
        {KeyRelease, a},
        {KeyPress, enter},
        {KeyRelease, enter},
        {KeyPress, shift},
        {KeyRelease, shift},
        {MotionNotify, 0, 100, 200},
        {ButtonPress, 1, 100, 200},
        {MotionNotify, 0, 100, 200},
        {ButtonRelease, 1, 100, 200},
        {MotionNotify, 0, 300, 310},  // an empty kind moves only
    };
    std::vector<test::CapturedInput> replayed;
    for (const test::CapturedInput& event : events) {
        if (!(event.type == MotionNotify && event.x == 1 && event.y == 1)) {  // our own move
            replayed.push_back(event);
        }
    }
    EXPECT_EQ(Compared(replayed, expected), expected);
}

// Each event is seen no sooner than its moment after the replay began: lateness is the
// machine's to add, earliness would be ours.
TEST_F(MacroX11Test, ReplayKeepsOrderAndNeverComesEarly)
{
    test::XRecordCapture capture(s_server->Name());
    ASSERT_TRUE(capture.IsRunning());
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(Replay({"", "0 K 66", "300 U 66", "310 M 40 50", "900 K 67", "900 U 67"}));
    const auto events = UpToMarker(capture);
    ASSERT_EQ(events.size(), 5U);
    const long long moments[] = {0, 300, 310, 900, 900};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_GE(events[i].seen - before, std::chrono::milliseconds(moments[i])) << i;
    }
    const int types[] = {KeyPress, KeyRelease, MotionNotify, KeyPress, KeyRelease};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, types[i]) << i;
    }
    EXPECT_EQ(events[2].x, 40);
}

TEST_F(MacroX11Test, ReplayOfOnlyLineZeroOrUpToAMalformedLine)
{
    test::XRecordCapture capture(s_server->Name());
    ASSERT_TRUE(capture.IsRunning());
    EXPECT_TRUE(Replay({"/usr/bin/nothing-to-open"}));
    EXPECT_TRUE(UpToMarker(capture).empty()) << "only line 0 replays nothing";

    test::XRecordCapture after(s_server->Name());
    ASSERT_TRUE(after.IsRunning());
    EXPECT_FALSE(Replay({"", "0 K 68", "5 U 68", "10 K x", "15 K 69"}));
    const unsigned d = after.Keycode(XK_d);
    const std::vector<Seen> expected = {{KeyPress, d}, {KeyRelease, d}};
    EXPECT_EQ(Compared(UpToMarker(after), expected), expected);

    // Cut short with Shift and a button down: both are let go, or the user's next keys and
    // clicks would be changed by them.
    test::XRecordCapture cut(s_server->Name());
    ASSERT_TRUE(cut.IsRunning());
    EXPECT_FALSE(Replay({"", "0 K 16", "5 R 60 70", "10 K x"}));
    const unsigned shift = cut.Keycode(XK_Shift_L);
    const std::vector<Seen> released = {{KeyPress, shift},
                                        {MotionNotify, 0, 60, 70},
                                        {ButtonPress, 3},
                                        {KeyRelease, shift},
                                        {ButtonRelease, 3}};
    EXPECT_EQ(Compared(UpToMarker(cut), released), released);
}

// A key the layout lacks is typed on a spare keycode, given back afterwards.
TEST_F(MacroX11Test, ReplayTypesAKeyTheLayoutLacks)
{
    test::XRecordCapture capture(s_server->Name());
    ASSERT_TRUE(capture.IsRunning());
    int missing = 0;
    for (int code = 1; code < 256 && missing == 0; ++code) {
        const unsigned long keysym = KeysymOfVirtualKey(code);
        if (keysym != 0 && capture.Keycode(keysym) == 0) {
            missing = code;
        }
    }
    if (missing == 0) {
        GTEST_SKIP() << "this server's layout has every key of the table";
    }
    EXPECT_TRUE(Replay({"", "0 K " + std::to_string(missing), "5 U " + std::to_string(missing)}));
    const auto events = UpToMarker(capture);
    ASSERT_EQ(events.size(), 2U) << "code " << missing;
    EXPECT_EQ(events[0].type, KeyPress);
    EXPECT_NE(events[0].detail, 0U);
    EXPECT_EQ(capture.Keycode(KeysymOfVirtualKey(missing)), 0U) << "the spare keycode is given back";
}

TEST(MacroSession, ReachAndRecordingFollowTheSession)
{
    struct Case {
        MacroSession session;
        MacroReach reach;
        bool canRecord;
    };
    const Case cases[] = {
        {{"x11", "", ":0"}, MacroReach::Everything, true},
        {{"", "", ":0"}, MacroReach::Everything, true},
        {{"wayland", "wayland-0", ":0"}, MacroReach::X11WindowsOnly, false},
        {{"", "wayland-0", ":0"}, MacroReach::X11WindowsOnly, false},
        {{"wayland", "wayland-0", ""}, MacroReach::Nothing, false},
        {{"tty", "", ""}, MacroReach::Nothing, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.session.Reach(), c.reach) << c.session.sessionType << c.session.x11Display;
        EXPECT_EQ(c.session.CanRecord(), c.canRecord) << c.session.sessionType << c.session.x11Display;
    }
}

TEST(MacroReplayer, WithoutAnXServerSaysSoAndReportsAnIncompleteReplay)
{
    std::vector<std::string> notices;
    LinuxMacroReplayer replayer(MacroSession{"wayland", "wayland-0", ""},
                                [&notices](const std::string& line) { notices.push_back(line); });
    bool complete = true;
    replayer.ReplayMacro("/home/u/a.mco", {"", "0 K 65"}, 0ms, [&complete](bool whole) { complete = whole; });
    EXPECT_FALSE(complete);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices.front(), "Replaying a macro needs an X server; /home/u/a.mco was not replayed");
}

}  // namespace
}  // namespace quorvel
