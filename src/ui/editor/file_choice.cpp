#include "ui/editor/file_choice.h"

#include <QDir>
#include <QFileDialog>

#include "ui/editor/executable_filter_model.h"
#include "ui/editor/file_box_folders.h"
#include "ui/modal/modal_host.h"

namespace quorvel {

QString RunFileDialog(const ModalHost& modal, QWidget& parent, const FileChoice& choice)
{
    QFileDialog dialog(&parent);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The filter names are what the user reads ("Sound files"), the patterns stay out of sight;
    // our own dialog, since only it takes the executable filter.
    dialog.setOptions(QFileDialog::ReadOnly | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontUseNativeDialog);
    // Never the working folder, which for a program started from a menu is nothing the user chose.
    dialog.setDirectory(choice.startFolder.isEmpty() ? QDir::homePath() : choice.startFolder);
    dialog.setNameFilters(choice.nameFilters);
    if (choice.firstFilterExecutablesOnly && !choice.nameFilters.isEmpty()) {
        auto* executables = new ExecutableFilterModel(&dialog);
        dialog.setProxyModel(executables);
        executables->SetExecutablesOnly(true);
        // With the patterns hidden the dialog names a filter by its shown name only ("Programs").
        const QString first = choice.nameFilters.front();
        const QString firstShown = first.left(first.lastIndexOf(QLatin1Char('('))).trimmed();
        QObject::connect(&dialog, &QFileDialog::filterSelected, executables,
                         [executables, first, firstShown](const QString& filter) {
                             executables->SetExecutablesOnly(filter == first || filter == firstShown);
                         });
    }
    dialog.selectFile(QString());
    if (modal.RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

FileChooser WithBoxFolders(FileChooser choose, std::shared_ptr<FileBoxFolders> folders)
{
    return [choose = std::move(choose), folders = std::move(folders)](QWidget& parent,
                                                                      const FileChoice& choice) {
        FileChoice opened = choice;
        opened.startFolder = folders->StartFolder(choice.box);
        const QString path = choose(parent, opened);
        folders->Remember(choice.box, path);
        return path;
    };
}

}  // namespace quorvel
