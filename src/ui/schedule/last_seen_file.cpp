/*
 * Keeps one moment as text in a file named lastseen under the data directory: Read parses at most
 * its first 64 bytes, Write formats the moment and replaces the file through QSaveFile, and Remove
 * deletes it when present.
 */
#include "ui/schedule/last_seen_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <string>

#include "core/schedule/missed_catch_up.h"

namespace quorvel {

LastSeenFile::LastSeenFile(const QString& dataDir)
    : m_path(QDir(dataDir).filePath(QStringLiteral("lastseen")))
{
}

std::optional<std::int64_t> LastSeenFile::Read() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray text = file.read(64);
    return ParseLastSeen(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

bool LastSeenFile::Write(std::int64_t utc) const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const std::string text = FormatLastSeen(utc);
    file.write(text.data(), static_cast<qint64>(text.size()));
    // Nothing replaces the old file unless commit succeeds.
    return file.commit();
}

void LastSeenFile::Remove() const
{
    if (QFile::exists(m_path)) {
        QFile::remove(m_path);
    }
}

}  // namespace quorvel
