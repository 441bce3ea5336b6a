/*
 * Finds, creates and checks the per-user data folder. ResolveDataDir only computes a path and
 * never touches the disk. PrepareDataDir creates the folder user-only and checks that it can be
 * written. DataDirSafetyWarning only reports who else could write the folder or its task file.
 * RemoveStaleSaveFiles passes the folder and three file names to the shared stale-file cleaner.
 */
#include "app/data_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/io/stale_temporary_files.h"
#include "core/settings/settings_register.h"
#include "core/tasks/task_file.h"
#include "core/tasks/task_file_transfer.h"

namespace quorvel {

QString ResolveDataDir(const QString& overrideDir, const QString& xdgDataHome, const QString& home)
{
    if (!overrideDir.isEmpty()) {
        return overrideDir;
    }
    // A relative or empty $XDG_DATA_HOME is not absolute, so both fall back to the home folder:
    // "data" with home "/home/u" gives "/home/u/.local/share/Quorvel".
    const QString base =
        QDir::isAbsolutePath(xdgDataHome) ? xdgDataHome : home + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/Quorvel"));
}

QString ResolveDataDirFromEnvironment(const QString& overrideDir)
{
    return ResolveDataDir(overrideDir, qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}

namespace {

// Makes every missing folder of `path` with mode 0700, parents first.
std::error_code MakeUserOnlyFolders(const std::filesystem::path& path)
{
    std::filesystem::path partial;
    for (const auto& part : path) {
        partial /= part;
        // Iterating a path yields the root first, so the first mkdir is on "/" and fails with
        // EEXIST, which is skipped like any existing folder; existing folders keep their mode.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return std::error_code(errno, std::generic_category());
        }
    }
    return {};
}

// What makes `path` open to others, or nothing.
QString OpenToOthers(const QString& path, const struct stat& info)
{
    // Ownership is checked first, so a file owned by someone else is reported for that alone,
    // whatever its write bits.
    if (info.st_uid != ::geteuid()) {
        return QStringLiteral("%1 belongs to another user (uid %2)").arg(path).arg(info.st_uid);
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return QStringLiteral("%1 can be written by %2")
            .arg(path,
                 (info.st_mode & S_IWOTH) != 0 ? QStringLiteral("every user") : QStringLiteral("its group"));
    }
    return {};
}

}  // namespace

QString PrepareDataDir(const QString& dataDir)
{
    const std::filesystem::path path(QFile::encodeName(dataDir).toStdString());
    std::error_code error = MakeUserOnlyFolders(path);
    // is_directory sets `error` itself when stat fails, and the last !error keeps that error;
    // otherwise an existing plain file, which mkdir met as EEXIST, becomes not_a_directory.
    if (!error && !std::filesystem::is_directory(path, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return QStringLiteral("cannot create the data folder %1: %2")
            .arg(dataDir, QString::fromLocal8Bit(error.message()));
    }
    if (!QFileInfo(dataDir).isWritable()) {
        return QStringLiteral("cannot write to the data folder %1.").arg(dataDir);
    }
    return {};
}

QString DataDirSafetyWarning(const QString& dataDir)
{
    QStringList problems;
    const QString taskFile = QDir(dataDir).filePath(QString::fromLatin1(kTaskFileName));
    for (const QString& path : {dataDir, taskFile}) {
        struct stat info {};
        // lstat, so a link is seen as a link; a missing folder or task file is skipped.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            continue;  // no task.dat yet: it will be made user-only
        }
        // A link's own mode means nothing; what it points to is what gets written.
        if (S_ISLNK(info.st_mode) && ::stat(QFile::encodeName(path).constData(), &info) != 0) {
            continue;
        }
        if (const QString problem = OpenToOthers(path, info); !problem.isEmpty()) {
            problems.append(problem);
        }
    }
    if (problems.isEmpty()) {
        return {};
    }
    return QStringLiteral(
               "Other users can change your tasks: %1. A task put there by someone else would run as you. "
               "Make them yours alone, for example with: chmod 700 \"%2\"; chmod 600 \"%3\"")
        .arg(problems.join(QStringLiteral("; ")), dataDir, taskFile);
}

void RemoveStaleSaveFiles(const QString& dataDir, std::chrono::system_clock::time_point startedAt)
{
    // Temporaries changed at or after startedAt are kept, so saves this process has already begun
    // are not touched.
    RemoveStaleTemporaryFiles(QFile::encodeName(dataDir).toStdString(),
                              {kTaskFileName, settings::kFileName, kTaskBackupFileName}, startedAt);
}

}  // namespace quorvel
