#pragma once

#include <QString>
#include <functional>

#include "ui/main/task_file_box.h"

class QWidget;
class TLangForm;

namespace quorvel {

class ModalHost;

// Tools, Export Tasks File and Import Tasks File: task.dat copied to a file of the user's choice,
// or replaced by one, after the main window's questions. A failed copy is said, never passed
// over.
class TaskFileTransfer {
public:
    // `window` and `texts` are the main window: its message box, its title and its texts.
    // `rebuild` refills the schedule after an import. An empty `box` runs the real file boxes.
    TaskFileTransfer(QWidget& window, const TLangForm& texts, const ModalHost& modal, QString dataDir,
                     TaskFileBox box, std::function<void()> rebuild);

    void Export();
    void Import();

private:
    QWidget& m_window;
    const TLangForm& m_texts;
    const ModalHost& m_modal;
    QString m_dataDir;
    TaskFileBox m_box;
    std::function<void()> m_rebuild;
};

}  // namespace quorvel
