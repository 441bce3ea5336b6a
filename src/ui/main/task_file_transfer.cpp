/*
 * Carries out Export and Import for the main window: each asks the file box for a path, asks the
 * user to confirm, copies through the core task-file functions, and reports a failed copy in a
 * warning box with the error text. Paths cross to the core as file-name bytes in Qt's local
 * encoding.
 */
#include "ui/main/task_file_transfer.h"

#include <QFile>
#include <QFileInfo>

#include "core/tasks/task_file_transfer.h"
#include "ui/lang/lang_form.h"
#include "ui/modal/main_message_box.h"

namespace quorvel {
namespace {

// QString to the file-name bytes the core functions take, by Qt's local file-name encoding.
std::string Encoded(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The reverse of Encoded, for paths the core hands back.
QString Decoded(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

TaskFileTransfer::TaskFileTransfer(QWidget& window, const TLangForm& texts, const ModalHost& modal,
                                   QString dataDir, TaskFileBox box, std::function<void()> rebuild)
    : m_window(window),
      m_texts(texts),
      m_modal(modal),
      m_dataDir(std::move(dataDir)),
      m_box(std::move(box)),
      m_rebuild(std::move(rebuild))
{
    if (!m_box) {
        const ModalHost& host = m_modal;
        // The lambda holds a reference to the ModalHost, which therefore must outlive this object.
        m_box = [&host](QWidget& parent, TaskFileBoxKind kind) { return RunTaskFileBox(host, parent, kind); };
    }
}

void TaskFileTransfer::Export()
{
    const QString chosen = m_box(m_window, TaskFileBoxKind::Export);
    if (chosen.isEmpty()) {
        return;
    }
    // The core may add the task-file suffix, so the overwrite question is asked of the final name.
    const std::string target = TaskExportFileName(Encoded(chosen));
    const MainMessageBox box(m_modal, m_window, m_texts);
    if (QFileInfo::exists(Decoded(target)) &&
        !box.Ask(m_texts.LangStr(QStringLiteral("TskExist"),
                                 QStringLiteral("The file exists! Do you want to rewrite it?")))) {
        return;
    }
    const TaskFileCopyResult copied = ExportTaskFile(Encoded(m_dataDir), target);
    if (!copied.ok()) {
        box.Tell(m_texts.LangFmt(QStringLiteral("WriteFailed"), QStringLiteral("Unable to write to %s"),
                                 {Decoded(target)}) +
                     QStringLiteral("\n\n") + QString::fromLocal8Bit(copied.error),
                 QMessageBox::Warning);
    }
}

void TaskFileTransfer::Import()
{
    const QString source = m_box(m_window, TaskFileBoxKind::Import);
    if (source.isEmpty()) {
        return;
    }
    const MainMessageBox box(m_modal, m_window, m_texts);
    // Import asks every time, since the file replaces the current tasks.
    if (!box.Ask(m_texts.LangStr(QStringLiteral("Import"), QStringLiteral("Confirm import?")))) {
        return;
    }
    const TaskFileCopyResult imported = ImportTaskFile(Encoded(m_dataDir), Encoded(source));
    if (!imported.ok()) {
        box.Tell(
            m_texts.LangStr(QStringLiteral("ImportFailed"),
                            QStringLiteral("The tasks file could not be imported, so the scheduled tasks "
                                           "are left as they were.")) +
                QStringLiteral("\n\n") + QString::fromLocal8Bit(imported.error),
            QMessageBox::Warning);
        return;
    }
    // Only a successful import refills the schedule; a refused or failed one leaves it as it was.
    if (m_rebuild) {
        m_rebuild();
    }
}

}  // namespace quorvel
