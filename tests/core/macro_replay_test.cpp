/*
 * Checks the macro pieces from text to replay. ParseMacroLine reads one recorded line into a
 * MacroLine, and PlanMacroReplay turns a list of lines into events timed from the start.
 * MacroLineForReport writes a line from an input report, while MacroSavePath and FormatMacroFile
 * decide the saved file's name and text. Each test runs a table of cases through one function and
 * tags each failure with its input, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/macro/macro_file.h"
#include "core/macro/macro_line.h"
#include "core/macro/macro_replay_plan.h"
#include "core/macro/macro_report.h"

namespace quorvel {
namespace {

using std::chrono::milliseconds;

// One row of the line table; `expected` is only compared when `valid` is true, so invalid rows
// leave it empty.
struct LineCase {
    const char* line;
    bool valid;
    MacroLine expected;
};

// How each kind of line reads, and which ones end the replay.
TEST(MacroLine, ReadsKeyAndMouseLinesAndRefusesWhatIsNotANumber)
{
    // The fields of `expected` run time, mouse, x, y, button, key, press, so "5 P -3 7" reads as
    // time 5, a mouse line at (-3, 7) with the left button released, and no key. Trailing text, a
    // missing field, a non-digit or a number too big for its field makes the line invalid.
    const LineCase cases[] = {
        {"1200 K 65", true, {1200, false, 0, 0, MacroButtonAction::None, 65, true}},
        {"1200 U 65", true, {1200, false, 0, 0, MacroButtonAction::None, 65, false}},
        {"1200 X 65",
         true,
         {1200, false, 0, 0, MacroButtonAction::None, 65, false}},  // any other kind releases
        {"5 L 100 200", true, {5, true, 100, 200, MacroButtonAction::LeftDown, 0, false}},
        {"5 P -3 7", true, {5, true, -3, 7, MacroButtonAction::LeftUp, 0, false}},
        {"5 R 1 2", true, {5, true, 1, 2, MacroButtonAction::RightDown, 0, false}},
        {"5 H 1 2", true, {5, true, 1, 2, MacroButtonAction::RightUp, 0, false}},
        {"5 D 1 2", true, {5, true, 1, 2, MacroButtonAction::MiddleDown, 0, false}},
        {"5 E 1 2", true, {5, true, 1, 2, MacroButtonAction::MiddleUp, 0, false}},
        {"5 M 1 2", true, {5, true, 1, 2, MacroButtonAction::None, 0, false}},
        {"5  1 2", true, {5, true, 1, 2, MacroButtonAction::None, 0, false}},  // empty kind: a move only
        {"", false, {}},
        {"5", false, {}},
        {"5 K", false, {}},
        {"5 K ", false, {}},
        {"five K 65", false, {}},
        {"5 K 6x", false, {}},
        {"5 L 1 2 3", false, {}},
        {"5 L 1 ", false, {}},
        {"5 K 99999999999", false, {}},
    };
    for (const LineCase& c : cases) {
        const auto parsed = ParseMacroLine(c.line);
        // ASSERT ends the whole test at the first row whose validity differs, before any field
        // could be read from an empty result.
        ASSERT_EQ(parsed.has_value(), c.valid) << c.line;
        if (!parsed) {
            continue;
        }
        EXPECT_EQ(parsed->time, c.expected.time) << c.line;
        EXPECT_EQ(parsed->mouse, c.expected.mouse) << c.line;
        EXPECT_EQ(parsed->x, c.expected.x) << c.line;
        EXPECT_EQ(parsed->y, c.expected.y) << c.line;
        EXPECT_EQ(parsed->button, c.expected.button) << c.line;
        EXPECT_EQ(parsed->virtualKey, c.expected.virtualKey) << c.line;
        EXPECT_EQ(parsed->press, c.expected.press) << c.line;
    }
}

// Reduces a plan to the raw count of each event's `at` offset, in event order, so it compares
// directly with a row's expected list.
std::vector<long long> Moments(const MacroReplayPlan& plan)
{
    std::vector<long long> moments;
    for (const PlannedMacroEvent& event : plan.events) {
        moments.push_back(event.at.count());
    }
    return moments;
}

struct PlanCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<long long> moments;
    bool complete;
};

// Moments count from the start, so a gap that runs backwards waits nothing and the rest stay put.
TEST(MacroReplayPlan, DatesEventsFromTheStartAndStopsAtAMalformedLine)
{
    const PlanCase cases[] = {
        {"only line 0", {"/usr/bin/gedit"}, {}, true},
        {"nothing at all", {}, {}, true},
        {"line 0 is never read", {"1 K 65", "10 K 65"}, {10}, true},
        {"rising", {"", "100 K 65", "250 U 65", "1000 M 1 2"}, {100, 250, 1000}, true},
        {"500 then 300 waits 0", {"", "500 K 65", "300 U 65", "400 K 66"}, {500, 500, 600}, true},
        {"equal times", {"", "0 K 65", "0 U 65"}, {0, 0}, true},
        {"malformed line ends it", {"", "10 K 65", "20 K x", "30 K 66"}, {10}, false},
        {"malformed first line", {"", "ten K 65", "30 K 66"}, {}, false},
    };
    for (const PlanCase& c : cases) {
        const MacroReplayPlan plan = PlanMacroReplay(c.lines);
        EXPECT_EQ(Moments(plan), c.moments) << c.name;
        EXPECT_EQ(plan.complete, c.complete) << c.name;
    }
}

// `flags` goes in with the code; the rows show it deciding between K and U for a key, while code
// 170 keeps its empty kind either way.
struct ReportCase {
    int code;
    std::uint32_t flags;
    const char* line;
};

TEST(MacroReport, TurnsReportsIntoLines)
{
    // Every row reports at (10, -20) at time 42. Flags 0x00000001 give K for code 65 and
    // 0xC0000001 give U; several codes share a letter, such as 513 and 515 both giving L.
    const ReportCase cases[] = {
        {65, 0x00000001U, "42 K 65"},
        {65, 0xC0000001U, "42 U 65"},
        {122, 0, "42 K 122"},
        {149, 0, "42 K 149"},
        {186, 0, "42 K 186"},
        {255, 0, "42 K 255"},
        {512, 0, "42 M 10 -20"},
        {513, 0, "42 L 10 -20"},
        {515, 0, "42 L 10 -20"},
        {514, 0, "42 P 10 -20"},
        {516, 0, "42 R 10 -20"},
        {518, 0, "42 R 10 -20"},
        {517, 0, "42 H 10 -20"},
        {519, 0, "42 D 10 -20"},
        {521, 0, "42 D 10 -20"},
        {520, 0, "42 E 10 -20"},
        {522, 0, "42  10 -20"},  // the wheel: no letter
        // Key codes from 150 to 185 are read as mouse reports, the left/right modifiers included.
        {150, 0, "42  10 -20"},
        {160, 0, "42 M 10 -20"},
        {161, 0, "42 L 10 -20"},
        {165, 0, "42 H 10 -20"},
        {169, 0, "42 D 10 -20"},
        {170, 0xC0000000U, "42  10 -20"},
        {185, 0, "42  10 -20"},
    };
    for (const ReportCase& c : cases) {
        EXPECT_EQ(MacroLineForReport(c.code, c.flags, 10, -20, 42), c.line) << c.code;
    }
}

TEST(MacroFile, SaveNameGetsItsExtensionUnlessItEndsInExactlyDotMco)
{
    // The suffix check is case-sensitive and exact, so ".MCO" or ".mco " do not match and get
    // ".mco" appended; even an empty name gets one.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/a", "/home/u/a.mco"},
        {"/home/u/a.mco", "/home/u/a.mco"},
        {"/home/u/a.MCO", "/home/u/a.MCO.mco"},
        {"/home/u/a.Mco", "/home/u/a.Mco.mco"},
        {"/home/u/a.mco ", "/home/u/a.mco .mco"},  // the blank is trimmed off the last four: "mco"
        {"mco", "mco.mco"},
        {"", ".mco"},
    };
    for (const auto& [chosen, saved] : cases) {
        EXPECT_EQ(MacroSavePath(chosen), saved) << chosen;
    }
    EXPECT_EQ(FormatMacroFile({"", "0 K 65"}), "\r\n0 K 65\r\n");
}

}  // namespace
}  // namespace quorvel
