/*
 * Copies task.dat out to a file the user chose and back in from one. Export reads task.dat whole
 * and writes the target in place, then flushes it to disk. Import reads the source first, then
 * saves the current task.dat as its backup, and only then replaces task.dat atomically. If any
 * step fails, the later steps are skipped.
 */
#include "core/tasks/task_file_transfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/io/atomic_file.h"
#include "core/tasks/task_file.h"

namespace quorvel {
namespace {

std::string Failure(const char* what, const std::string& path)
{
    // Reads errno at the moment of the call, so it must come straight after the failing call and
    // before close or anything else that could change it.
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool Exists(const std::string& path)
{
    struct stat info {};
    // Any stat failure other than ENOENT, such as a denied search, counts as existing, so the read
    // that follows reports the real error instead of treating the file as absent.
    return ::stat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Reads `path` whole; an error names the file.
bool ReadAll(const std::string& path, std::string& contents, std::string& error)
{
    // Cleared so that a failure which sets no errno gives a plain message, not the text of some
    // earlier error.
    errno = 0;
    if (ReadWholeFile(path, contents)) {
        return true;
    }
    error = errno != 0 ? Failure("cannot read", path) : "cannot read " + path;
    return false;
}

std::string WriteInPlace(const std::string& path, std::string_view contents)
{
    // 0666 under the user's umask, as any program saving a document of theirs would.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        return Failure("cannot open", path);
    }
    while (!contents.empty()) {
        const ssize_t n = ::write(fd, contents.data(), contents.size());
        // An interrupted write is retried; a short write advances past the bytes written and
        // writes the rest.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            std::string error = Failure("cannot write", path);
            ::close(fd);
            return error;
        }
        contents.remove_prefix(static_cast<std::size_t>(n));
    }
    // A removable disk pulled right after the export must still hold the whole file.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        // Reached only on fsync errors other than EINVAL, which a file that cannot be synced gives
        // and which is let pass.
        std::string error = Failure("cannot flush", path);
        ::close(fd);
        return error;
    }
    if (::close(fd) != 0) {
        return Failure("cannot close", path);
    }
    return {};
}

}  // namespace

std::string TaskExportFileName(std::string_view chosen)
{
    std::string name(chosen);
    // The check is case-sensitive: "tasks" and "tasks.TSK" both get ".quorvel.tsk" appended.
    if (!name.ends_with(kTaskExportSuffix)) {
        name += kTaskExportSuffix;
    }
    return name;
}

std::string TaskBackupPath(const std::string& dataDir)
{
    // Beside task.dat, under the name the start-up clean-up knows.
    return TaskFilePath(dataDir) + ".bak";
}

TaskFileCopyResult ExportTaskFile(const std::string& dataDir, const std::string& target)
{
    const std::string taskFile = TaskFilePath(dataDir);
    // Without a task.dat the result is not copied and holds no error.
    if (!Exists(taskFile)) {
        return {};
    }
    std::string contents;
    std::string error;
    if (!ReadAll(taskFile, contents, error)) {
        return {false, error};
    }
    error = WriteInPlace(target, contents);
    return {error.empty(), error};
}

TaskFileCopyResult ImportTaskFile(const std::string& dataDir, const std::string& source)
{
    std::string imported;
    std::string error;
    if (!ReadAll(source, imported, error)) {
        return {false, error};
    }
    const std::string taskFile = TaskFilePath(dataDir);
    // A first import has no task.dat to back up, so any earlier backup is left alone.
    if (Exists(taskFile)) {
        std::string previous;
        if (!ReadAll(taskFile, previous, error)) {
            return {false, error};
        }
        // Replaces any earlier backup, so it holds the list from before the latest import only.
        error = WriteFileAtomically(TaskBackupPath(dataDir), previous, 0600).error;
        if (!error.empty()) {
            return {false, error};
        }
    }
    // The new list goes in only after the backup succeeded; an atomic write leaves the old
    // task.dat whole if this fails.
    error = WriteFileAtomically(taskFile, imported, 0600).error;
    return {error.empty(), error};
}

}  // namespace quorvel
