#pragma once

#include <QString>

class QWidget;

namespace quorvel {

// Makes `note` the field's tooltip and shows it under the field at once, so the user learns why an
// entry was refused or changed without having to hover. Shown once the current event is handled:
// the focus change that often comes with it would hide a tooltip shown earlier.
void ShowFieldNote(QWidget& field, const QString& note);

}  // namespace quorvel
