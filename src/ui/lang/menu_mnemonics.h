#pragma once

#include <QList>
#include <QString>

class QAction;

namespace quorvel {

// `text` without its mnemonic marker: a single "&" goes, a doubled one ("&&", a shown "&") stays.
QString WithoutMnemonic(const QString& text);

// Gives every visible item of one menu (or of a menu bar) an Alt+letter of its own. An item takes
// the first letter of one of its words that no earlier item took, else another letter of its
// text, else none. Only the marker is added; the words stay as the language gives them.
void AssignMnemonics(const QList<QAction*>& items);

// The letter an item's text marks as its mnemonic, upper case; null when it marks none.
QChar MnemonicOf(const QString& text);

}  // namespace quorvel
