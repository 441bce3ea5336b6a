/*
 * Lets overlong words wrap: the text is cut into runs of whitespace and non-whitespace, and each
 * word run wider than the pixel width is rejoined grapheme by grapheme with zero-width spaces.
 */
#include "ui/message/long_word_breaks.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace quorvel {
namespace {

// Breaks between user-perceived characters, so an accent never parts from its letter.
QString BrokenEverywhere(const QString& word)
{
    QString broken;
    broken.reserve(word.size() * 2);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    // The loop ends when toNextBoundary gives -1 past the last boundary.
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (start > 0) {
            broken += kZeroWidthSpace;
        }
        broken += QStringView(word).mid(start, end - start);
        start = end;
    }
    return broken;
}

}  // namespace

QString WithBreaksInLongWords(const QString& text, const QFontMetrics& metrics, int width)
{
    QString shown;
    shown.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        const bool blank = text[at].isSpace();
        // Runs alternate by space-ness: "ab  c" splits into "ab", "  " and "c".
        while (end < text.size() && text[end].isSpace() == blank) {
            ++end;
        }
        const QString piece = text.mid(at, end - at);
        shown += !blank && metrics.horizontalAdvance(piece) > width ? BrokenEverywhere(piece) : piece;
        at = end;
    }
    return shown;
}

}  // namespace quorvel
