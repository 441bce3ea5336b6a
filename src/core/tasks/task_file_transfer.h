#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Exported task files end so; the save box offers only them.
inline constexpr std::string_view kTaskExportSuffix = ".quorvel.tsk";

// The name an export is written under: `chosen`, with the suffix appended unless it already ends
// in it exactly (an upper-case ".QUORVEL.TSK" gets it appended too).
std::string TaskExportFileName(std::string_view chosen);

// Where an import keeps the task list it replaced, so an unintended import can be undone by hand.
inline constexpr const char* kTaskBackupFileName = "task.dat.bak";
std::string TaskBackupPath(const std::string& dataDir);

// Outcome of an export or import. `copied` is false when there was nothing to copy (no task.dat
// to export); `error` says what failed, with the file it concerns.
struct [[nodiscard]] TaskFileCopyResult {
    bool copied = false;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Copies task.dat of `dataDir` byte for byte to `target`, replacing it. Without a task.dat nothing
// is copied and nothing is wrong. The target is written in place, as a user's file on a removable
// disk may not take the mode changes a safe save needs.
TaskFileCopyResult ExportTaskFile(const std::string& dataDir, const std::string& target);

// Replaces task.dat of `dataDir` by the bytes of `source`, unchecked, with the same safe save as
// every other write of it; the task list it replaces is first kept as task.dat.bak. When the
// source cannot be read or the backup cannot be made, task.dat stays as it was.
TaskFileCopyResult ImportTaskFile(const std::string& dataDir, const std::string& source);

}  // namespace quorvel
