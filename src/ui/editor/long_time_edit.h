#pragma once

#include <QAbstractSpinBox>
#include <functional>
#include <optional>

#include "core/time/civil_time.h"
#include "core/time/time_format.h"

namespace quorvel {

// The editor's start time: shows a time of day in the user's long time format, the one task.dat
// and the task list use, and takes it back typed in that format (or in the forms a stored time
// may have). A typed text replaces the whole time; a text that names no time of day is kept as
// typed, marked and refused, never read as some other time. The arrows step the part under the
// cursor.
class LongTimeEdit final : public QAbstractSpinBox {
    Q_OBJECT

public:
    // What the refusal says, given the refused text and a time written as the field wants it.
    using RefusalNote = std::function<QString(const QString& typed, const QString& example)>;

    LongTimeEdit(TimeFormat format, QWidget* parent);

    void SetTime(const TimeOfDay& time);
    // The time the field's text names; nothing while it names none.
    std::optional<TimeOfDay> Time() const;
    // True while the field holds a refused text.
    bool Refused() const { return m_refused; }

    void SetRefusalNote(RefusalNote note) { m_refusalNote = std::move(note); }
    // Refuses the field's text when it names no time: beeps, marks the field and says why.
    // Returns whether it did.
    bool RefuseIfNoTime();

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    void Finished();
    void ShowRefused(bool refused);
    QString Format(const TimeOfDay& time) const;

    TimeFormat m_format;
    TimeOfDay m_lastTime;  // the last time the field named, for the refusal's example
    bool m_refused = false;
    RefusalNote m_refusalNote;
    QString m_hint;  // the tooltip a refusal replaced
};

}  // namespace quorvel
