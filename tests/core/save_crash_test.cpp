#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/io/atomic_file.h"
#include "core/io/stale_temporary_files.h"
#include "core/settings/profile_file.h"
#include "core/settings/settings_register.h"
#include "core/tasks/task_file.h"
#include "scratch_dir.h"

namespace quorvel {
namespace {

using testing_support::ScratchDir;

constexpr int kKills = 150;

// A file saved over and over by a child process that is killed at a random moment: whatever the
// moment, the file holds one whole version, and the next start clears the temporary files the
// killed saves left behind.
struct Saver {
    const char* name;
    const char* fileName;
    // Saves version `n` (0 or 1) of the file into the data folder.
    std::function<void(const std::string& dataDir, int n)> save;
};

std::string Filler(int n)
{
    // Large enough that writing it takes a while, and the two versions differ throughout.
    return std::string(256 * 1024, n == 0 ? 'a' : 'b');
}

const Saver kSavers[] = {
    {"task file", kTaskFileName,
     [](const std::string& dir, int n) {
         (void)SaveTaskFile(dir, {"10:00:00*Enabled*l1-EveryDay" + std::string(23, '*') + Filler(n)});
     }},
    {"settings file", settings::kFileName,
     [](const std::string& dir, int n) {
         static_cast<void>(
             ProfileFile(dir + "/" + settings::kFileName).WriteString("Option", "note", Filler(n)));
     }},
};

std::string Contents(const std::string& path)
{
    std::string contents;
    ReadWholeFile(path, contents);
    return contents;
}

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(SaveCrashTest, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextStartClearsItsTemporaryFile)
{
    std::mt19937 random(18);  // fixed, so a failure repeats
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    for (const Saver& saver : kSavers) {
        ScratchDir dir;
        const std::string path = dir.File(saver.fileName);
        saver.save(dir.Path(), 0);
        const std::string versions[] = {Contents(path), (saver.save(dir.Path(), 1), Contents(path))};

        for (int kill = 0; kill < kKills; ++kill) {
            const pid_t child = ::fork();
            if (child == 0) {
                for (int n = 0;; n = 1 - n) {
                    saver.save(dir.Path(), n);
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const std::string now = Contents(path);
            ASSERT_TRUE(now == versions[0] || now == versions[1])
                << saver.name << " after kill " << kill << ": " << now.size() << " bytes of neither version";
        }

        RemoveStaleTemporaryFiles(dir.Path(), {kTaskFileName, settings::kFileName},
                                  std::chrono::system_clock::now());
        EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{saver.fileName}) << saver.name;
    }
}

}  // namespace
}  // namespace quorvel
