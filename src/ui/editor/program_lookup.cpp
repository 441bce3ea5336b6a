/*
 * Checks that a program can be started: a name holding a slash must be an executable file at that
 * path, and any other name must be found on the PATH.
 */
#include "ui/editor/program_lookup.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel {

bool ProgramCanBeFound(const QString& program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        return file.isFile() && file.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace quorvel
