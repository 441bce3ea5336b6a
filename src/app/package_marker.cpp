/*
 * Reads the package's removal command from the first line of a marker file found from the
 * executable's folder.
 */
#include "app/package_marker.h"

#include <QDir>
#include <QFile>

namespace quorvel {

QString PackageRemoveCommand(const QString& executableFolder)
{
    QFile marker(QDir(executableFolder).filePath(QStringLiteral(QUORVEL_PACKAGE_MARKER_FROM_BIN)));
    if (!marker.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    // Only the first line counts, and trimming drops its line end.
    return QString::fromUtf8(marker.readLine()).trimmed();
}

}  // namespace quorvel
