#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorvel::testing_support {

// Names each case of a parameterised test after its `name` field, so a failure says which row.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& caseInfo) const
    {
        return caseInfo.param.name;
    }
};

// A test name spelled from a case's own text, for tables keyed by it: letters, digits and
// underscores stay, a blank becomes "_", any other byte its hex code between underscores, so
// two different texts never share a name. The empty text is "Empty".
inline std::string NameOfText(std::string_view text)
{
    if (text.empty()) {
        return "Empty";
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
            byte == '_') {
            name += c;
        } else if (byte == ' ') {
            name += '_';
        } else {
            name += '_';
            name += kHex[byte >> 4];
            name += kHex[byte & 0x0F];
            name += '_';
        }
    }
    return name;
}

// Names each case after one of its text fields, e.g. TextCaseName<&LineCase::line>.
template <auto kField>
struct TextCaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& caseInfo) const
    {
        return NameOfText(caseInfo.param.*kField);
    }
};

}  // namespace quorvel::testing_support
