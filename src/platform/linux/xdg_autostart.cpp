/*
 * Reads, writes and removes the program's own XDG autostart entry in a given folder. Reading
 * parses only the Exec and Hidden keys of the [Desktop Entry] group, and accepts the entry only
 * when Exec names a single program. Writing produces a fixed entry whose Exec is quoted from the
 * executable path, and switching off deletes the file.
 */
#include "platform/linux/xdg_autostart.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>
#include <vector>

#include "platform/linux/desktop_entry_exec.h"

namespace quorvel {
namespace {

// Converts a path held as bytes in the local file-name encoding into a QString; DefaultFolder
// encodes back the same way.
QString Native(const std::string& path)
{
    return QFile::decodeName(path.c_str());
}

std::string Trimmed(const QByteArray& bytes)
{
    return bytes.trimmed().toStdString();
}

// Exec is optional, so a present but empty Exec can be told apart from a missing one.
struct EntryKeys {
    std::optional<std::string> exec;
    bool hidden = false;
};

// The two keys that decide whether the entry starts us, read from the main group only.
EntryKeys ReadEntryKeys(const QByteArray& contents)
{
    EntryKeys keys;
    // This stays false until a group header is seen, so lines above the first header are ignored.
    bool mainGroup = false;
    for (const QByteArray& rawLine : contents.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            mainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!mainGroup || line.startsWith('#') || equals < 0) {
            continue;
        }
        const std::string key = Trimmed(line.left(equals));
        const std::string value = Trimmed(line.mid(equals + 1));
        if (key == "Exec") {
            // When a key is repeated, its last value is kept.
            keys.exec = value;
        } else if (key == "Hidden") {
            // Only the exact word true, after trimming, hides the entry.
            keys.hidden = value == "true";
        }
    }
    return keys;
}

}  // namespace

std::string XdgAutostart::DefaultFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QFile::encodeName(config + QStringLiteral("/autostart")).toStdString();
}

std::string XdgAutostart::EntryPath() const
{
    return m_folder + "/" + kEntryName;
}

std::string XdgAutostart::AutostartCommand() const
{
    QFile file(Native(EntryPath()));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const EntryKeys keys = ReadEntryKeys(file.readAll());
    if (keys.hidden || !keys.exec) {
        return {};
    }
    const std::optional<std::vector<std::string>> arguments = ParseDesktopEntryExec(*keys.exec);
    // Exactly one word is accepted: an Exec with arguments, or one that fails to parse, reads as
    // no autostart.
    if (!arguments || arguments->size() != 1) {
        return {};
    }
    return arguments->front();
}

std::string XdgAutostart::SetAutostart(const std::string& executablePath)
{
    if (!QDir().mkpath(Native(m_folder))) {
        return "cannot create the folder " + m_folder;
    }
    const std::string contents =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Quorvel\n"
        "Comment=Carries out scheduled tasks from the notification area\n"
        "Exec=" +
        DesktopEntryExecValue({executablePath}) +
        "\n"
        "Icon=quorvel\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n";
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves the old entry as it was.
    QSaveFile file(Native(EntryPath()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(contents.data(), qint64(contents.size())) != qint64(contents.size()) || !file.commit()) {
        return QFile::encodeName(file.errorString()).toStdString();
    }
    return {};
}

std::string XdgAutostart::ClearAutostart()
{
    QFile file(Native(EntryPath()));
    // A missing entry already means off, so only a failed removal is an error.
    if (!file.exists() || file.remove()) {
        return {};
    }
    return QFile::encodeName(file.errorString()).toStdString();
}

}  // namespace quorvel
