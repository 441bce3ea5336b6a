/*
 * Stores a task line's fields as 32-bit offsets into shared text rather than as views. The
 * constructor parses the line once with the task-line parser, records where each field begins and
 * counts how many leading fields are present. Fields rebuilds views from those offsets on every
 * call, and Record turns them into a record of its own. The shared pointer keeps the text alive
 * for as long as any copy of the row exists.
 */
#include "core/schedule/schedule_row.h"

namespace quorvel {

namespace {

// The title is the last field and is kept apart: it runs to the line's end, while every other
// field stops before a separator.
constexpr std::size_t kTitleField = kTaskFieldCount - 1;

}  // namespace

ScheduleRow::ScheduleRow(std::string_view line, std::shared_ptr<const void> text)
    : m_line(line.data()), m_size(static_cast<std::uint32_t>(line.size())), m_text(std::move(text))
{
    // Parsed once with the line parser, so both read a line alike; only the offsets are kept.
    const TaskRecordView fields = ViewTaskLine(line);
    const auto offset = [this](const TaskFieldView& field) {
        // Each field's distance from the line's start; the parser's views point into this same
        // line.
        return static_cast<std::uint32_t>(field.data() - m_line);
    };
    const std::array<const TaskFieldView*, kTitleField> leading = {&fields.StartTime,
                                                                   &fields.State,
                                                                   &fields.RepeatCode,
                                                                   &fields.WeekdayFlags[0],
                                                                   &fields.WeekdayFlags[1],
                                                                   &fields.WeekdayFlags[2],
                                                                   &fields.WeekdayFlags[3],
                                                                   &fields.WeekdayFlags[4],
                                                                   &fields.WeekdayFlags[5],
                                                                   &fields.WeekdayFlags[6],
                                                                   &fields.MonitorOff,
                                                                   &fields.ShutDown,
                                                                   &fields.Countdown,
                                                                   &fields.RunProgram,
                                                                   &fields.ShowMessage,
                                                                   &fields.Reboot,
                                                                   &fields.LockComputer,
                                                                   &fields.OpenFile,
                                                                   &fields.CloseProgram,
                                                                   &fields.OpenUrl,
                                                                   &fields.Standby,
                                                                   &fields.Hibernate,
                                                                   &fields.PowerOn,
                                                                   &fields.LogOff,
                                                                   &fields.Macro};
    // A field the line is too short for is an empty view of no text.
    std::size_t present = 0;
    // The first missing field ends the count, since a short line lacks every field after it; the
    // title's start then goes into the slot right after the last present field.
    while (present < kTitleField && leading[present]->data() != nullptr) {
        m_starts[present] = offset(*leading[present]);
        ++present;
    }
    m_present = static_cast<std::uint8_t>(present);
    m_starts[present] = offset(fields.Title);
}

TaskRecordView ScheduleRow::Fields() const
{
    std::array<std::string_view, kTaskFieldCount> fields{};
    for (std::size_t k = 0; k < m_present; ++k) {
        // Each field ends one character before the next start, which leaves out the separator:
        // starts 0 and 6 give a field of five characters.
        fields[k] = std::string_view(m_line + m_starts[k], m_starts[k + 1] - 1 - m_starts[k]);
    }
    // A default-built row has no line, so its title stays empty like every other field.
    if (m_line != nullptr) {
        fields[kTitleField] = std::string_view(m_line + m_starts[m_present], m_size - m_starts[m_present]);
    }
    return TaskRecordView(fields, FieldsByPosition{});
}

}  // namespace quorvel
