#pragma once

#include <QString>

namespace quorvel {

// The command that removes the distribution package this program came from, read from the marker
// the package installs (<prefix>/share/quorvel/packaged, found from the executable's folder);
// empty for a build tree or a plain install, which have no marker.
QString PackageRemoveCommand(const QString& executableFolder);

}  // namespace quorvel
