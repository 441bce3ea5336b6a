#pragma once

#include <QValidator>
#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

// A validator that follows one rule for what its field may hold. What the rule refuses beeps, so
// a refused key or paste is heard and not just lost; what it changes or refuses is explained in the
// field's tooltip, shown at once, until the field's text changes again.
class TextRuleValidator final : public QValidator {
    Q_OBJECT

public:
    // What the rule makes of an entered text.
    struct Verdict {
        State state = Acceptable;
        std::optional<QString> kept;  // the text the field keeps instead of the entry
        QString note;                 // why the entry was refused or changed; none when it was not
        bool beep = false;
    };
    using Rule = std::function<Verdict(const QString& text)>;
    using SimpleRule = std::function<State(const QString& text)>;

    TextRuleValidator(Rule rule, QObject* parent);

    State validate(QString& input, int& pos) const override;

    // A rule that only refuses: what it finds Invalid beeps and, when `note` is given, is
    // explained with its text.
    static TextRuleValidator* Refusing(SimpleRule rule, QObject* parent, std::function<QString()> note = {});

    // Keeps what field `number` (1 to 26) of a task line can hold of an entry: line breaks become
    // blanks and, but in the title, "*" is left out with a beep; the tooltip of the field (the
    // parent) says why, in its window's language.
    static TextRuleValidator* ForTaskField(std::size_t number, QObject* parent);

private:
    void ShowNote(const QString& note, const QString& heldText) const;
    void ClearNote() const;

    Rule m_rule;
    // The note shown, for the text the field holds with it, and the tooltip it replaced.
    mutable std::optional<QString> m_notedText;
    mutable QString m_hint;
    mutable QString m_lastHeld;  // the last text the field was let hold
};

}  // namespace quorvel
