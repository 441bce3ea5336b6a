/*
 * Keeps the folder of each box's last chosen file in a hash, and falls back to home when none is
 * kept or it is no longer a folder.
 */
#include "ui/editor/file_box_folders.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel {

QString FileBoxFolders::StartFolder(const QString& box) const
{
    const QString last = m_lastFolders.value(box);
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    return QDir::homePath();
}

void FileBoxFolders::Remember(const QString& box, const QString& chosenFile)
{
    // A cancelled choice returns empty text, so the box keeps its earlier folder.
    if (!chosenFile.isEmpty()) {
        m_lastFolders.insert(box, QFileInfo(chosenFile).absolutePath());
    }
}

}  // namespace quorvel
