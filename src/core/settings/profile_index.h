#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quorvel {

// A profile (INI) text read once for many lookups: every section and key goes into a hash table,
// so reading costs one pass over the text and each lookup a constant. Answers as ProfileDocument
// does (names without regard to ASCII case, the first of repeated keys, values capped), for
// files that are only read, such as language files with their hundreds of keys per window.
class ProfileIndex {
public:
    explicit ProfileIndex(std::string_view contents);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // True when a section of that name holds at least one key.
    bool HasKeys(std::string_view section) const;

private:
    std::unordered_map<std::string, std::string> m_values;  // folded section, '\n', folded key
    std::unordered_set<std::string> m_sectionsWithKeys;     // folded
};

}  // namespace quorvel
