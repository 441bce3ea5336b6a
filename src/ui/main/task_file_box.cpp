/*
 * Runs a Qt file dialog, never the platform's native one, either to save a new or existing task
 * file or to open an existing one, and returns the first chosen path.
 */
#include "ui/main/task_file_box.h"

#include <QDir>
#include <QFileDialog>

#include "ui/modal/modal_host.h"

namespace quorvel {

QString RunTaskFileBox(const ModalHost& modal, QWidget& parent, TaskFileBoxKind kind)
{
    QFileDialog dialog(&parent);
    const bool exporting = kind == TaskFileBoxKind::Export;
    dialog.setObjectName(exporting ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(exporting ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Export accepts any name, so a new file can be given; import accepts only a file that exists.
    dialog.setFileMode(exporting ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QFileDialog::Options options = QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(options);
    dialog.setNameFilter(QStringLiteral("*.quorvel.tsk (*.quorvel.tsk)"));
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(QString());
    // Cancel and an empty selection both give an empty string.
    if (modal.RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

}  // namespace quorvel
