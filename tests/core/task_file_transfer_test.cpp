/*
 * Checks where a task export is written and how task.dat is copied between a data directory and a
 * chosen file in both directions, including an export when there is no task.dat to copy.
 */
#include "core/tasks/task_file_transfer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scratch_dir.h"

namespace quorvel {
namespace {

using testing_support::ScratchDir;

TEST(TaskFileTransfer, ExportNamesEndInTheSuffixExactlyOnce)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    // The suffix check is case-sensitive and matches the whole ending. An upper-case copy or a
    // partial ending still gets .quorvel.tsk appended, while a name that is only the suffix is
    // kept.
    const Case cases[] = {
        {"/m/backup", "/m/backup.quorvel.tsk"},
        {"/m/backup.quorvel.tsk", "/m/backup.quorvel.tsk"},
        {"/m/BACKUP.QUORVEL.TSK", "/m/BACKUP.QUORVEL.TSK.quorvel.tsk"},
        {"/m/backup.tsk", "/m/backup.tsk.quorvel.tsk"},
        {"/m/.quorvel.tsk", "/m/.quorvel.tsk"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaskExportFileName(c.chosen), c.written) << c.chosen;
    }
}

// Bytes no task line would hold come through both ways unchanged: nothing is checked or converted.
TEST(TaskFileTransfer, BothWaysCopyByteForByte)
{
    // The explicit length keeps the embedded NUL and the bytes after it, which a pointer-only
    // constructor would drop.
    const std::string odd("a*b\r\nc\n\xff\xfe\0d\re", 14);
    ScratchDir data;
    ScratchDir elsewhere;
    data.Write("task.dat", odd);
    const TaskFileCopyResult exported = ExportTaskFile(data.Path(), elsewhere.File("x.quorvel.tsk"));
    EXPECT_TRUE(exported.ok()) << exported.error;
    EXPECT_TRUE(exported.copied);
    EXPECT_EQ(elsewhere.Read("x.quorvel.tsk"), odd);

    ScratchDir fresh;
    const TaskFileCopyResult imported = ImportTaskFile(fresh.Path(), elsewhere.File("x.quorvel.tsk"));
    EXPECT_TRUE(imported.ok()) << imported.error;
    EXPECT_EQ(fresh.Read("task.dat"), odd);
    EXPECT_FALSE(std::filesystem::exists(fresh.File("task.dat.bak"))) << "nothing to keep";
}

TEST(TaskFileTransfer, ExportWithoutTaskDatCopiesNothingAndIsNoFailure)
{
    ScratchDir data;
    const TaskFileCopyResult exported = ExportTaskFile(data.Path(), data.File("x.quorvel.tsk"));
    // A missing task.dat is reported through copied rather than as an error, and no target file is
    // created.
    EXPECT_TRUE(exported.ok());
    EXPECT_FALSE(exported.copied);
    EXPECT_FALSE(std::filesystem::exists(data.File("x.quorvel.tsk")));
}

}  // namespace
}  // namespace quorvel
