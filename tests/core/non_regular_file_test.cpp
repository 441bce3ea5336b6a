#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/io/atomic_file.h"
#include "core/log/run_log.h"
#include "core/settings/profile_file.h"
#include "core/tasks/task_file.h"
#include "returns_in_child.h"
#include "scratch_dir.h"

namespace quorvel {
namespace {

using testing_support::ChildOutcome;
using testing_support::ReturnsInChild;
using testing_support::ScratchDir;

// What stands in a data file's place: a FIFO nobody writes to (open() for reading waits for a
// writer) and a link to an endless device (read() never ends).
enum class Stand { Fifo, EndlessDevice };

void Plant(Stand stand, const std::string& path)
{
    if (stand == Stand::Fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
        std::filesystem::create_symlink("/dev/zero", path);
    }
}

struct Reader {
    const char* name;
    const char* file;
    // True when the reader refused the file (and so returned) the way it should.
    std::function<bool(const std::string& dataDir)> refuses;
};

TEST(NonRegularFileTest, EveryStartUpReaderRefusesAFifoOrDeviceWithoutWaiting)
{
    const Reader readers[] = {
        {"task file", kTaskFileName,
         [](const std::string& dir) {
             std::string error;
             return !LoadTaskFile(dir, &error) && error.find("not a regular file") != std::string::npos;
         }},
        {"settings file", "wake.ini",
         [](const std::string& dir) {
             return ProfileFile(dir + "/wake.ini").ReadString("Option", "run", "default") == "default";
         }},
        {"whole file", "macro.mco",
         [](const std::string& dir) {
             std::string contents;
             return !ReadWholeFile(dir + "/macro.mco", contents);
         }},
        {"run log", "log.txt", [](const std::string& dir) { return CapRunLog(dir + "/log.txt").ok(); }},
    };
    for (const Stand stand : {Stand::Fifo, Stand::EndlessDevice}) {
        for (const Reader& reader : readers) {
            if (stand == Stand::EndlessDevice && std::string(reader.file) == "log.txt") {
                continue;  // the log is never read, only measured; O_NOFOLLOW refuses the link
            }
            ScratchDir dir;
            Plant(stand, dir.File(reader.file));
            EXPECT_EQ(ReturnsInChild([&] { return reader.refuses(dir.Path()); }), ChildOutcome::True)
                << reader.name << (stand == Stand::Fifo ? " as a FIFO" : " as /dev/zero");
        }
    }
}

}  // namespace
}  // namespace quorvel
