#pragma once

#include <QString>
#include <memory>
#include <mutex>

#include "ui/lang/lang_file.h"

namespace quorvel {

// The last language file read, shared while it stays the same file with the same size and time:
// every window and every window-less lookup would otherwise read and index a file of up to 4 MiB
// again. Safe to use from any thread.
class LangFileCache {
public:
    // Nothing when the file cannot be read (see LangFile::Open).
    std::shared_ptr<const LangFile> Open(const QString& path) const;

private:
    struct Identity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = -1;
        long long modifiedSeconds = 0;
        long long modifiedNanoseconds = 0;
        bool operator==(const Identity&) const = default;
    };

    mutable std::mutex m_mutex;
    mutable QString m_path;
    mutable Identity m_identity;
    mutable std::shared_ptr<const LangFile> m_file;
};

}  // namespace quorvel
