#include "ui/editor/field_note.h"

#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace quorvel {

void ShowFieldNote(QWidget& field, const QString& note)
{
    field.setToolTip(note);
    QTimer::singleShot(0, &field, [field = QPointer<QWidget>(&field), note] {
        // Not when the note has been taken back meanwhile.
        if (field && field->isVisible() && field->toolTip() == note) {
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), note, field);
        }
    });
}

}  // namespace quorvel
