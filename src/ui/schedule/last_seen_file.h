#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace quorvel {

// The small file in DataDir that keeps when the program last saw the clock run, so a later start
// knows what it missed. Replaced whole on each write, so a crash leaves the old moment or the new.
class LastSeenFile {
public:
    explicit LastSeenFile(const QString& dataDir);

    std::optional<std::int64_t> Read() const;
    // False when the file could not be written; the moment then stays as it was.
    bool Write(std::int64_t utc) const;
    void Remove() const;

    const QString& Path() const { return m_path; }

private:
    QString m_path;
};

}  // namespace quorvel
