#pragma once

#include <QString>

namespace quorvel {

// Whether `program` names a file that can be run as it is started: a path (with a "/") to an
// executable file, or a bare name found on the PATH.
bool ProgramCanBeFound(const QString& program);

}  // namespace quorvel
