/*
 * Handles the "&" mnemonic markers of menu texts. WithoutMnemonic strips a single marker but keeps
 * a doubled "&", MnemonicOf reads the first marked letter, and AssignMnemonics re-marks a whole
 * menu. It strips each visible item and then marks the first free letter from Candidates, keeping
 * one set of taken letters across the items in their given order.
 */
#include "ui/lang/menu_mnemonics.h"

#include <QAction>
#include <QSet>

namespace quorvel {

namespace {

// Positions of the letters of `text` in the order they are tried: word starts first, then the rest.
QList<qsizetype> Candidates(const QString& text)
{
    QList<qsizetype> starts;
    QList<qsizetype> others;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only letters and digits are tried, never one right after an "&"; for "Save As" the order
        // is 0, 5, then 1, 2, 3, 6.
        if (!text[i].isLetterOrNumber() || text[i] == u'&' || (i > 0 && text[i - 1] == u'&')) {
            continue;
        }
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        (wordStart ? starts : others).append(i);
    }
    return starts + others;
}

}  // namespace

QString WithoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            plain += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == u'&') {
            plain += QStringLiteral("&&");
            ++i;
        }
    }
    return plain;
}

QChar MnemonicOf(const QString& text)
{
    // A trailing "&" has no letter after it, so it marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') {
            continue;
        }
        if (text[i + 1] != u'&') {
            return text[i + 1].toUpper();
        }
        ++i;  // a shown "&"
    }
    return {};
}

void AssignMnemonics(const QList<QAction*>& items)
{
    QSet<QChar> taken;
    for (QAction* item : items) {
        // Separators and hidden items take no letter, leaving it free for later items.
        if (item->isSeparator() || !item->isVisible()) {
            continue;
        }
        const QString plain = WithoutMnemonic(item->text());
        QString marked = plain;
        for (const qsizetype at : Candidates(plain)) {
            const QChar letter = plain[at].toUpper();
            // Letters compare in upper case, so "f" and "F" clash; an item whose letters are all
            // taken stays unmarked.
            if (!taken.contains(letter)) {
                taken.insert(letter);
                marked.insert(at, u'&');
                break;
            }
        }
        if (marked != item->text()) {
            item->setText(marked);
        }
    }
}

}  // namespace quorvel
