#pragma once

#include <QString>

class QFontMetrics;

namespace quorvel {

// The zero-width space: a place where a line may break, drawn as nothing.
inline constexpr QChar kZeroWidthSpace{0x200B};

// `text` for a word-wrapped label `width` pixels wide: every word that alone is wider than that
// gets a break opportunity between each two of its characters, so it wraps instead of pushing
// the text sideways. Shorter words stay whole and wrap as words. For showing only: the breaks
// are not part of the text.
QString WithBreaksInLongWords(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace quorvel
