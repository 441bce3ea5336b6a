/*
 * Reads and writes single settings in a profile (INI) file kept at one path. Each read loads the
 * whole file again into a ProfileDocument and asks it for one value, a section's key names or the
 * section names, so reads always see the file as it is now. A missing or unreadable file reads as
 * empty text. A write reads the old text, lets ProfileDocument set the value, and replaces the
 * file atomically with user-only mode, skipping the write when nothing changed. Booleans are
 * stored as "1" or "0" and read back from any integer as zero or not.
 */
#include "core/settings/profile_file.h"

#include <sys/stat.h>

#include <optional>
#include <utility>

#include "core/io/atomic_file.h"
#include "core/settings/profile_document.h"
#include "core/text/ascii_blanks.h"

namespace quorvel {
namespace {

// A missing or unreadable file gives empty text, so every read then falls back to its default or
// an empty list.
std::string ReadOrEmpty(const std::string& path)
{
    std::string contents;
    if (!ReadWholeFile(path, contents)) {
        return {};
    }
    return contents;
}

bool Exists(const std::string& path)
{
    struct stat info {};
    // lstat does not follow a symbolic link, so a dangling link at the path still counts as
    // existing and WriteString refuses rather than writes through it.
    return ::lstat(path.c_str(), &info) == 0;
}

// Decimal with an optional sign, or hexadecimal after "0x"; the value only matters as zero or not,
// so any length of digits is fine.
std::optional<bool> ParseIntegerTruth(std::string_view text)
{
    text = TrimBlanks(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    bool hex = false;
    // Needs more than "0x" itself: "0x" stays whole and fails on 'x', so it gives nothing. "0x00"
    // gives false, "-7" gives true, and "1.5" gives nothing.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    bool nonZero = false;
    for (const char c : text) {
        const bool digit = (c >= '0' && c <= '9');
        const bool hexDigit = hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
        if (!digit && !hexDigit) {
            return std::nullopt;
        }
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

}  // namespace

ProfileFile::ProfileFile(std::string path) : m_path(std::move(path)) {}

std::string ProfileFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const
{
    const auto value = ProfileDocument(ReadOrEmpty(m_path)).Value(section, key);
    return value ? *value : std::string(defaultValue);
}

bool ProfileFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    const auto value = ProfileDocument(ReadOrEmpty(m_path)).Value(section, key);
    if (!value) {
        return defaultValue;
    }
    // A value that is no integer, such as "yes", gives the default, not false.
    return ParseIntegerTruth(*value).value_or(defaultValue);
}

std::vector<std::string> ProfileFile::ReadKeyNames(std::string_view section) const
{
    return ProfileDocument(ReadOrEmpty(m_path)).KeyNames(section);
}

std::vector<std::string> ProfileFile::ReadSectionNames() const
{
    return ProfileDocument(ReadOrEmpty(m_path)).SectionNames();
}

ProfileWriteResult ProfileFile::WriteString(std::string_view section, std::string_view key,
                                            std::string_view value) const
{
    const auto failure = [this](std::string reason) {
        return ProfileWriteResult{UnableToWriteMessage(m_path), std::move(reason)};
    };
    std::string old;
    if (!ReadWholeFile(m_path, old)) {
        // Writing only our key over a file we could not read would wipe the rest of it.
        if (Exists(m_path)) {
            return failure("cannot read " + m_path);
        }
        // Nothing is at the path, so the document starts empty and the write creates the file.
        old.clear();
    }
    ProfileDocument document(old);
    // A non-empty result is SetValue's reason for refusing; it becomes the failure's detail and
    // the file is left untouched.
    std::string refused = document.SetValue(section, key, value);
    if (!refused.empty()) {
        return failure(std::move(refused));
    }
    const std::string contents = document.Contents();
    // When the file is missing, the text is written even if it equals the empty old text, so the
    // file gets created.
    if (contents == old && Exists(m_path)) {
        return {};
    }
    // 0600 keeps a newly made settings file readable by its owner only.
    FileWriteResult written = WriteFileAtomically(m_path, contents, 0600);
    if (!written.ok()) {
        return failure(std::move(written.error));
    }
    return {};
}

ProfileWriteResult ProfileFile::WriteBool(std::string_view section, std::string_view key, bool value) const
{
    return WriteString(section, key, value ? "1" : "0");
}

// The headline of every write failure; the specific reason travels beside it in the result.
std::string UnableToWriteMessage(const std::string& path)
{
    return "Unable to write to " + path;
}

}  // namespace quorvel
