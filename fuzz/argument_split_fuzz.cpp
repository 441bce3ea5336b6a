// A program's parameter text from a task line, split into arguments without a shell. Whatever the
// text, the split either names the open quote or gives arguments that, quoted again, split back
// to themselves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/executor/argument_split.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

// Each argument in single quotes, a quote inside written as '\''.
std::string Requote(const std::vector<std::string>& arguments)
{
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) {
            text += ' ';
        }
        text += '\'';
        for (const char c : argument) {
            text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        text += '\'';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);
    const ArgumentSplit split = SplitArguments(text);
    switch (split.error) {
        case ArgumentSplitError::UnclosedSingleQuote:
            FUZZ_CHECK(split.arguments.empty());
            FUZZ_CHECK(split.errorOffset < text.size() && text[split.errorOffset] == '\'');
            return 0;
        case ArgumentSplitError::UnclosedDoubleQuote:
            FUZZ_CHECK(split.arguments.empty());
            FUZZ_CHECK(split.errorOffset < text.size() && text[split.errorOffset] == '"');
            return 0;
        case ArgumentSplitError::None:
            break;
    }
    std::size_t bytes = 0;
    for (const std::string& argument : split.arguments) {
        bytes += argument.size();
    }
    // Quotes and escapes only ever take bytes away.
    FUZZ_CHECK(bytes <= text.size());

    const ArgumentSplit again = SplitArguments(Requote(split.arguments));
    FUZZ_CHECK(again.error == ArgumentSplitError::None);
    FUZZ_CHECK(again.arguments == split.arguments);
    return 0;
}
