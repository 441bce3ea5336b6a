/*
 * Edits a time of day as free text in a spin box. validate() lets through any text up to a length
 * limit, and Time() parses it with the TimeFormat. When editing ends, Finished() either rewrites a
 * parsed time in the long format or refuses the text. A refusal beeps, colours the field and shows
 * a note with the last good time as its example. The next edit that parses, or a call to SetTime,
 * lifts the refusal.
 */
#include "ui/editor/long_time_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <utility>

#include "core/time/time_sections.h"
#include "ui/editor/field_note.h"
#include "ui/text/task_text_decoding.h"

namespace quorvel {
namespace {

// Longer than any time a locale writes: a longer text is no time, and is refused while typed.
constexpr qsizetype kLongestTimeText = 40;

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

LongTimeEdit::LongTimeEdit(TimeFormat format, QWidget* parent)
    : QAbstractSpinBox(parent), m_format(std::move(format))
{
    connect(this, &QAbstractSpinBox::editingFinished, this, &LongTimeEdit::Finished);
    // textEdited fires only on the user's edits, not on setText, so SetTime's own text change
    // never comes through here.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        // The mark goes as soon as the text names a time again.
        if (m_refused && Time()) {
            ShowRefused(false);
        }
    });
    // Starts on the default TimeOfDay, so the field never opens empty and m_lastTime already holds
    // an example for a refusal.
    SetTime(TimeOfDay{});
}

QString LongTimeEdit::Format(const TimeOfDay& time) const
{
    return DecodeTaskText(m_format.FormatLongTime(time));
}

void LongTimeEdit::SetTime(const TimeOfDay& time)
{
    m_lastTime = time;
    // The cursor is kept, clamped to the new text's length, so an arrow step leaves it in the same
    // section of the time.
    const int cursor = lineEdit()->cursorPosition();
    lineEdit()->setText(Format(time));
    lineEdit()->setCursorPosition(std::min(cursor, int(lineEdit()->text().size())));
    ShowRefused(false);
}

std::optional<TimeOfDay> LongTimeEdit::Time() const
{
    return m_format.ParseTime(Utf8(text()));
}

QValidator::State LongTimeEdit::validate(QString& input, int& /*pos*/) const
{
    if (input.size() > kLongestTimeText) {
        return QValidator::Invalid;
    }
    // Anything shorter may still become a time while it is typed; Finished() judges the result.
    return m_format.ParseTime(Utf8(input)) ? QValidator::Acceptable : QValidator::Intermediate;
}

void LongTimeEdit::Finished()
{
    if (const std::optional<TimeOfDay> time = Time()) {
        // Shown again as the task list will show it.
        if (text() != Format(*time)) {
            // SetTime also records the time as m_lastTime and lifts any refusal.
            SetTime(*time);
        } else {
            // The text is already in the long format, so only the remembered time and the mark
            // change; the text and cursor stay as they are.
            m_lastTime = *time;
            ShowRefused(false);
        }
        return;
    }
    // Only the first refusal beeps; leaving the field again with the same bad text stays quiet.
    if (!m_refused) {
        RefuseIfNoTime();
    }
}

bool LongTimeEdit::RefuseIfNoTime()
{
    if (Time()) {
        return false;
    }
    QApplication::beep();
    ShowRefused(true);
    return true;
}

void LongTimeEdit::ShowRefused(bool refused)
{
    if (refused) {
        const QString note = m_refusalNote ? m_refusalNote(text(), Format(m_lastTime)) : QString();
        // The hint is saved only on the first refusal, because while refused the tooltip is the
        // note, which must not be kept as the hint.
        if (!m_refused) {
            m_hint = toolTip();
        }
        m_refused = true;
        ShowFieldNote(*this, note);
        QPalette marked = QApplication::palette(this);
        marked.setColor(QPalette::Base, QColor(255, 224, 224));
        marked.setColor(QPalette::Text, QColor(160, 0, 0));
        setPalette(marked);
        return;
    }
    if (m_refused) {
        m_refused = false;
        setToolTip(m_hint);
        setPalette(QPalette());
    }
}

void LongTimeEdit::stepBy(int steps)
{
    const std::optional<TimeOfDay> time = Time();
    if (!time) {
        return;
    }
    const std::string shown = Utf8(text());
    // The cursor position counts UTF-16 units, but the offset into the UTF-8 text is measured in
    // bytes. For example, "é1" with the cursor at 2 gives 3.
    const auto cursor = std::size_t(Utf8(text().left(lineEdit()->cursorPosition())).size());
    const TimeSection section =
        TimeSectionAt(m_format.LongTimePattern(), shown, cursor).value_or(TimeSection::Second);
    SetTime(StepTime(*time, section, steps));
}

QAbstractSpinBox::StepEnabled LongTimeEdit::stepEnabled() const
{
    // Matches stepBy's early return: the arrows are off while the text names no time.
    return Time() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

QSize LongTimeEdit::sizeHint() const
{
    ensurePolished();
    // Room for the widest time the format writes: hours differ in width in a 12-hour format.
    int width = 0;
    for (const int hour : {0, 8, 11, 12, 20, 23}) {
        width = std::max(width, fontMetrics().horizontalAdvance(Format(TimeOfDay{hour, 58, 58})));
    }
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize text(width + 4, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QSize LongTimeEdit::minimumSizeHint() const
{
    // The minimum equals the preferred size, so a layout never squeezes the field below its widest
    // time.
    return sizeHint();
}

}  // namespace quorvel
