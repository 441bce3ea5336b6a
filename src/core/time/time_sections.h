#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/time/civil_time.h"

namespace quorvel {

// The parts of a time of day as a long time pattern writes them.
enum class TimeSection { Hour, Minute, Second, Meridiem };

// The part of `text` (a time written with `pattern`) that the cursor at `cursor` (a byte offset)
// stands in or just after: the n-th run of digits is the n-th of the pattern's hour, minute and
// second conversions, a run of letters is the AM/PM marker when the pattern has one. Nothing when
// the cursor stands apart from every part.
std::optional<TimeSection> TimeSectionAt(std::string_view pattern, std::string_view text, std::size_t cursor);

// `time` moved by `steps` of the section (an hour, a minute, a second, or half a day for the
// AM/PM marker), around midnight where it passes it.
TimeOfDay StepTime(const TimeOfDay& time, TimeSection section, int steps);

}  // namespace quorvel
