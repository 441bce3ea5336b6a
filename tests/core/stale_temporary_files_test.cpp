/*
 * Builds a scratch folder holding one entry for each row of kEntries and sets each entry's
 * modification time either before or after the moment the test starts. It then checks that
 * RemoveStaleTemporaryFiles deletes exactly the rows marked removed and returns their names. The
 * file owned by another user can only be made by root, so without root that row is dropped, and
 * the final check expects it to be gone.
 */
#include "core/io/stale_temporary_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing_support::ScratchDir;

enum class Kind { File, Folder, Link, ForeignFile };

struct Entry {
    const char* name;
    Kind kind;
    bool old;  // changed before the process started
    // Whether RemoveStaleTemporaryFiles must delete this entry; the expected list of names is
    // built from this flag.
    bool removed;
};

// Only what a cut-short save of ours leaves: our names with mkstemp's six characters, a plain
// file of this user, older than the process.
const Entry kEntries[] = {
    {"task.dat.Ab12Cd", Kind::File, true, true},
    {"wake.ini.XXXXXX", Kind::File, true, true},
    {"task.dat.Zz9Yy8", Kind::File, false, false},  // a save of this very process
    {"task.dat", Kind::File, true, false},
    {"task.dat.bak", Kind::File, true, false},
    {"task.dat.Ab12Cde", Kind::File, true, false},
    {"task.dat.Ab-2Cd", Kind::File, true, false},
    {"log.txt.Ab12Cd", Kind::File, true, false},
    {"notes.txt", Kind::File, true, false},
    {"wake.ini.Folder", Kind::Folder, true, false},
    {"wake.ini.LinkAb", Kind::Link, true, false},
    {"task.dat.Other1", Kind::ForeignFile, true, false},
};

TEST(StaleTemporaryFilesTest, RemovesOnlyOldTemporaryFilesOfOurOwnNaming)
{
    ScratchDir dir;
    const auto start = std::chrono::system_clock::now();
    // An hour back on the file clock, well before start, so old entries count as older than the
    // process.
    const auto old = std::filesystem::file_time_type::clock::now() - 1h;
    std::vector<std::string> expected;
    for (const Entry& entry : kEntries) {
        const std::string path = dir.File(entry.name);
        switch (entry.kind) {
            case Kind::File:
            case Kind::ForeignFile:
                dir.Write(entry.name, "partial");
                break;
            case Kind::Folder:
                std::filesystem::create_directory(path);
                break;
            case Kind::Link:
                std::filesystem::create_symlink(dir.File("notes.txt"), path);
                break;
        }
        // Without root, or when chown fails, the row is deleted here and skipped, and the last
        // loop expects it missing.
        if (entry.kind == Kind::ForeignFile && (::geteuid() != 0 || ::chown(path.c_str(), 4242, 4242) != 0)) {
            std::filesystem::remove(path);  // only root can give a file away
            continue;
        }
        // A link is left alone because setting its time would follow it to notes.txt.
        if (entry.old && entry.kind != Kind::Link) {
            std::filesystem::last_write_time(path, old);
        }
        // One minute ahead on the file clock, so the entry counts as changed after start even
        // though it has a matching name.
        if (!entry.old) {
            std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() + 1min);
        }
        if (entry.removed) {
            expected.emplace_back(entry.name);
        }
    }

    std::vector<std::string> removed = RemoveStaleTemporaryFiles(dir.Path(), {"task.dat", "wake.ini"}, start);

    // The order of removal is not compared, only the set of names.
    std::sort(removed.begin(), removed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    for (const Entry& entry : kEntries) {
        // symlink_status looks at a link itself, not at notes.txt behind it, so the check also
        // sees a link that was wrongly removed.
        EXPECT_EQ(std::filesystem::symlink_status(dir.File(entry.name)).type() ==
                      std::filesystem::file_type::not_found,
                  entry.removed || (entry.kind == Kind::ForeignFile && ::geteuid() != 0))
            << entry.name;
    }
}

}  // namespace
}  // namespace quorvel
