/*
 * Wraps a rule function in a QValidator that beeps on refusal, swaps the entry for the text the
 * rule keeps, and shows the rule's note as the parent widget's tooltip. validate runs the rule on
 * each edit and records each text it lets the field hold in m_lastHeld. ShowNote saves the field's
 * own tooltip when the first note appears and remembers the text the note belongs to. ClearNote
 * puts that tooltip back once the field holds other text without a note. Two factories build the
 * usual rules: one that only refuses, and one that keeps what StorableEntryForField allows in a
 * task field.
 */
#include "ui/editor/text_rule_validator.h"

#include <QApplication>
#include <QWidget>

#include "core/editor/storable_entry.h"
#include "ui/editor/field_note.h"
#include "ui/lang/lang_form.h"

namespace quorvel {
namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The note in the language of the field's window (the editor or the program chooser).
QString NoteText(const QObject* field, const EntryNote& note)
{
    const auto* widget = qobject_cast<const QWidget*>(field);
    // Only a field whose top-level window derives from TLangForm gets a translated note; a
    // non-widget field or any other window gets the default text.
    const auto* form = widget != nullptr ? dynamic_cast<const TLangForm*>(widget->window()) : nullptr;
    const QString defaultText = FromUtf8(note.defaultText);
    return form != nullptr ? form->LangStr(FromUtf8(note.key), defaultText) : defaultText;
}

}  // namespace

TextRuleValidator::TextRuleValidator(Rule rule, QObject* parent) : QValidator(parent), m_rule(std::move(rule))
{
}

QValidator::State TextRuleValidator::validate(QString& input, int& pos) const
{
    // The rule runs once on the whole text per edit; Invalid always beeps, while other states beep
    // only when the rule sets beep.
    const Verdict verdict = m_rule(input);
    if (verdict.beep || verdict.state == Invalid) {
        QApplication::beep();
    }
    if (verdict.state == Invalid) {
        // The field goes back to what it held.
        if (!verdict.note.isEmpty()) {
            // The note is tied to m_lastHeld rather than input, because after Invalid the field
            // keeps its old text; the note then lasts until that text changes.
            ShowNote(verdict.note, m_lastHeld);
        }
        return Invalid;
    }
    if (verdict.kept && *verdict.kept != input) {
        // The cursor stays after what is kept of the text before it.
        const std::optional<QString> keptBefore = m_rule(input.left(pos)).kept;
        pos = int(std::min(keptBefore ? keptBefore->size() : qsizetype(pos), verdict.kept->size()));
        input = *verdict.kept;
    }
    if (!verdict.note.isEmpty()) {
        ShowNote(verdict.note, input);
    } else if (m_notedText && input != *m_notedText) {
        ClearNote();
    }
    // Only texts that were not refused are recorded, so a later refusal falls back to the last
    // one.
    m_lastHeld = input;
    return verdict.state;
}

void TextRuleValidator::ShowNote(const QString& note, const QString& heldText) const
{
    auto* field = qobject_cast<QWidget*>(parent());
    // Without a widget parent there is no tooltip to use, so the note is dropped.
    if (field == nullptr) {
        return;
    }
    // Only the first note saves the tooltip; a note replacing a note must not be saved as the hint
    // that ClearNote puts back.
    if (!m_notedText) {
        m_hint = field->toolTip();
    }
    m_notedText = heldText;
    ShowFieldNote(*field, note);
}

void TextRuleValidator::ClearNote() const
{
    if (auto* field = qobject_cast<QWidget*>(parent())) {
        field->setToolTip(m_hint);
    }
    // Resetting marks that no note is shown, so the next ShowNote saves the tooltip again.
    m_notedText.reset();
}

TextRuleValidator* TextRuleValidator::Refusing(SimpleRule rule, QObject* parent,
                                               std::function<QString()> note)
{
    return new TextRuleValidator(
        [rule = std::move(rule), note = std::move(note)](const QString& text) {
            Verdict verdict;
            verdict.state = rule(text);
            // note is called only for refused texts, so its text is built only when it is needed.
            if (verdict.state == Invalid && note) {
                verdict.note = note();
            }
            return verdict;
        },
        parent);
}

TextRuleValidator* TextRuleValidator::ForTaskField(std::size_t number, QObject* parent)
{
    return new TextRuleValidator(
        [number, parent](const QString& text) {
            const StorableEntry entry = StorableEntryForField(number, text.toUtf8().toStdString());
            Verdict verdict;
            // An entry the field can store as it is gets the default verdict: Acceptable, nothing
            // kept, no note.
            if (!entry.Changed()) {
                return verdict;
            }
            verdict.kept = QString::fromStdString(entry.text);
            // A "*" typed on its own is refused as it always was: the beep says so.
            verdict.beep = entry.separatorLeftOut;
            // Both reasons can apply at once, and each gets its own line; an entry with a "*" and
            // a line break gets two lines, each in the parent window's language.
            QStringList notes;
            if (entry.separatorLeftOut) {
                notes << NoteText(parent, kSeparatorLeftOutNote);
            }
            if (entry.lineBreakAsBlank) {
                notes << NoteText(parent, kLineBreakAsBlankNote);
            }
            verdict.note = notes.join(QLatin1Char('\n'));
            return verdict;
        },
        parent);
}

}  // namespace quorvel
