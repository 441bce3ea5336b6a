/*
 * Clears out temporary files that mkstemp-based writes such as WriteFileAtomically leave behind
 * when they are interrupted. RemoveStaleTemporaryFiles reads the folder once and removes an entry
 * only when three things hold. Its name must be one of `fileNames` plus a dot and six letters or
 * digits. It must be a regular file owned by the effective user. It must have been last modified
 * before `before`. The function returns the names it removed.
 */
#include "core/io/stale_temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string_view>

namespace quorvel {
namespace {

// mkstemp's six characters replacing "XXXXXX".
constexpr std::size_t kTemporarySuffixLength = 6;

bool IsAsciiAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsTemporaryOf(std::string_view entry, const std::string& fileName)
{
    // For "tasks.ini", "tasks.ini.a1B2c3" matches, while "tasks.ini.a1B2c" fails the length test
    // and "tasks.ini.a1-2c3" fails the character test.
    if (entry.size() != fileName.size() + 1 + kTemporarySuffixLength || !entry.starts_with(fileName) ||
        entry[fileName.size()] != '.') {
        return false;
    }
    for (const char c : entry.substr(fileName.size() + 1)) {
        if (!IsAsciiAlphanumeric(c)) {
            return false;
        }
    }
    return true;
}

bool IsTemporaryOfAny(std::string_view entry, const std::vector<std::string>& fileNames)
{
    for (const std::string& fileName : fileNames) {
        if (IsTemporaryOf(entry, fileName)) {
            return true;
        }
    }
    return false;
}

bool ChangedBefore(const struct stat& info, std::chrono::system_clock::time_point before)
{
    // Uses the modification time at nanosecond precision; a file changed exactly at `before` is
    // kept.
    const auto changed =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
    return changed < before;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

}  // namespace

std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder,
                                                   const std::vector<std::string>& fileNames,
                                                   std::chrono::system_clock::time_point before)
{
    std::vector<std::string> removed;
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) {
        return removed;
    }
    // fstatat and unlinkat work relative to this descriptor, so each entry is looked up in the
    // folder already opened.
    const int dirFd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (!IsTemporaryOfAny(name, fileNames)) {
            continue;
        }
        // lstat, not stat: a link of that name is not ours to follow or to judge by its target.
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || !ChangedBefore(info, before)) {
            continue;
        }
        // An entry that cannot be removed is skipped silently and left out of the result.
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) {
            removed.emplace_back(name);
        }
    }
    return removed;
}

}  // namespace quorvel
