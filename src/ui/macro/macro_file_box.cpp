#include "ui/macro/macro_file_box.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/editor/executable_filter_model.h"
#include "ui/modal/modal_host.h"

namespace quorvel {

QString RunMacroFileBox(const ModalHost& modal, QWidget& parent, const MacroFileBox& box)
{
    QFileDialog dialog(&parent);
    const bool save = box.purpose == MacroFileBox::Purpose::SaveMacro;
    dialog.setObjectName(save ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog |
                      QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(box.nameFilters);
    if (box.purpose == MacroFileBox::Purpose::OpenProgram) {
        // Programs carry no ".exe" here: the box lists what may be run.
        auto* executables = new ExecutableFilterModel(&dialog);
        dialog.setProxyModel(executables);
        executables->SetExecutablesOnly(true);
    }
    const QFileInfo preset(box.preset);
    dialog.setDirectory(box.preset.isEmpty() || !preset.dir().exists() ? QDir::homePath()
                                                                       : preset.dir().absolutePath());
    if (!box.preset.isEmpty() && !preset.isDir()) {
        dialog.selectFile(preset.fileName());
    }
    if (modal.RunDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

}  // namespace quorvel
