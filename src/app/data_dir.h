#pragma once

#include <QString>
#include <chrono>

namespace quorvel {

// Where wake.ini, task.dat and log.txt live: `overrideDir` when given, else the user's data folder
// plus "Quorvel". A relative $XDG_DATA_HOME is ignored, as the base-directory rules ask, since it
// would move with the working folder.
QString ResolveDataDir(const QString& overrideDir, const QString& xdgDataHome, const QString& home);

// The same with $XDG_DATA_HOME and the home folder of this process.
QString ResolveDataDirFromEnvironment(const QString& overrideDir);

// Creates the folder and any missing parents, user-only (0700) whatever the umask: the folder
// holds task.dat, whose tasks run as the user. Empty when it exists and can be written to, else
// a message for the user.
QString PrepareDataDir(const QString& dataDir);

// Why someone else could change the data folder or its task.dat (writable by group or others,
// or owned by another user), so that a task planted there would run as this user; empty when
// nobody else can. Modes are only reported, never changed: the user may have chosen the folder.
QString DataDirSafetyWarning(const QString& dataDir);

// Removes the temporary files that saves of task.dat and wake.ini left when they were cut short,
// those changed before `startedAt` (the start of this process).
void RemoveStaleSaveFiles(const QString& dataDir, std::chrono::system_clock::time_point startedAt);

}  // namespace quorvel
