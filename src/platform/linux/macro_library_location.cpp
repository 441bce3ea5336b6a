#include "platform/linux/macro_library_location.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel {

QString FindMacroLibrary(const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString name = QString::fromLatin1(kMacroLibraryName);
    for (const QString& candidate :
         {folder.filePath(name),
          folder.filePath(QStringLiteral(QUORVEL_MACRO_LIBRARY_FROM_BIN "/") + name)}) {
        const QFileInfo file(candidate);
        if (file.isFile()) {
            return QDir::cleanPath(file.absoluteFilePath());
        }
    }
    return {};
}

}  // namespace quorvel
