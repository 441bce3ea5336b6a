/*
 * Tests two helpers of a time-of-day editor. TimeSectionAt walks the %-pattern over the formatted
 * text to tell which part a cursor sits in. StepTime moves a time by a number of steps of that
 * part and wraps around midnight.
 */
#include <gtest/gtest.h>

#include "core/time/time_sections.h"

namespace quorvel {
namespace {

TEST(TimeSectionAt, FollowsThePatternsOrderOfParts)
{
    struct Case {
        const char* pattern;
        const char* text;
        std::size_t cursor;
        std::optional<TimeSection> section;
    };
    // A cursor touching a part's end still belongs to that part, as offsets 2, 8 and 11 show,
    // while offset 3 in "20:06:10" is the minute's start. Text that does not follow the pattern
    // gives no section.
    const Case cases[] = {
        {"%H:%M:%S", "20:06:10", 0, TimeSection::Hour},
        {"%H:%M:%S", "20:06:10", 2, TimeSection::Hour},  // just after the hour
        {"%H:%M:%S", "20:06:10", 3, TimeSection::Minute},
        {"%H:%M:%S", "20:06:10", 8, TimeSection::Second},
        {"%I:%M:%S %p", "08:06:10 PM", 7, TimeSection::Second},
        {"%I:%M:%S %p", "08:06:10 PM", 10, TimeSection::Meridiem},
        {"%I:%M:%S %p", "08:06:10 PM", 11, TimeSection::Meridiem},
        {"%p %I:%M:%S", "PM 08:06:10", 3, TimeSection::Hour},
        {"%p %I:%M:%S", "PM 08:06:10", 0, TimeSection::Meridiem},
        {"%Hh%Mm%Ss", "20h06m10s", 3, TimeSection::Minute},
        {"%H:%M:%S", "20 : 06", 3, std::nullopt},  // between the parts
    };
    for (const Case& c : cases) {
        // Names the failing case, since all cases share one test.
        SCOPED_TRACE(std::string(c.pattern) + " | " + c.text + " @" + std::to_string(c.cursor));
        EXPECT_EQ(TimeSectionAt(c.pattern, c.text, c.cursor), c.section);
    }
}

TEST(StepTime, MovesByItsSectionAroundMidnight)
{
    struct Case {
        TimeOfDay from;
        TimeSection section;
        int steps;
        TimeOfDay to;
    };
    // A Meridiem step moves twelve hours either way. 10 * 86400 + 5 seconds is ten whole days plus
    // five, so only the five seconds remain.
    const Case cases[] = {
        {{20, 6, 10}, TimeSection::Hour, 1, {21, 6, 10}},
        {{23, 6, 10}, TimeSection::Hour, 1, {0, 6, 10}},
        {{0, 0, 0}, TimeSection::Second, -1, {23, 59, 59}},
        {{20, 59, 10}, TimeSection::Minute, 1, {21, 0, 10}},
        {{8, 6, 10}, TimeSection::Meridiem, 1, {20, 6, 10}},
        {{20, 6, 10}, TimeSection::Meridiem, 1, {8, 6, 10}},
        {{12, 0, 0}, TimeSection::Second, 10 * 86400 + 5, {12, 0, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepTime(c.from, c.section, c.steps), c.to);
    }
}

}  // namespace
}  // namespace quorvel
