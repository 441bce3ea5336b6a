/*
 * Shares one parsed language file across callers for as long as the file's path, device, inode,
 * size and modification time all stay the same.
 */
#include "ui/lang/lang_file_cache.h"

#include <sys/stat.h>

#include <QFile>

namespace quorvel {

std::shared_ptr<const LangFile> LangFileCache::Open(const QString& path) const
{
    // stat() never opens, so nothing here waits on a FIFO.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return nullptr;
    }
    const Identity identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec,
                            info.st_mtim.tv_nsec};
    const std::lock_guard lock(m_mutex);
    if (m_file && path == m_path && identity == m_identity) {
        return m_file;
    }
    // A failed open stores null, so the next call opens the file again even when nothing about it
    // has changed.
    m_file = LangFile::Open(path);
    m_path = path;
    m_identity = identity;
    return m_file;
}

}  // namespace quorvel
