// A message text from a language file, formatted with the program's arguments (what LangFmt does
// with it). A translator's text is data: whatever it holds, formatting either refuses it or gives
// text, and it refuses exactly what the directive check refuses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/text/lang_format.h"
#include "core/text/utf8_check.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

// A part starting with "#" is a number (its next eight bytes), any other a text.
LangFormatArg ArgOf(std::string_view part)
{
    if (part.empty() || part.front() != '#') {
        return std::string(part);
    }
    unsigned long long bits = 0;
    std::memcpy(&bits, part.data() + 1, std::min(part.size() - 1, sizeof bits));
    return static_cast<long long>(bits);
}

bool Fits(char directive, const LangFormatArg& arg)
{
    return directive == 's' ? std::holds_alternative<std::string>(arg)
                            : std::holds_alternative<long long>(arg);
}

bool AllValidUtf8(std::string_view pattern, const std::vector<LangFormatArg>& args)
{
    if (!IsValidUtf8(pattern)) {
        return false;
    }
    for (const LangFormatArg& arg : args) {
        if (const auto* text = std::get_if<std::string>(&arg); text != nullptr && !IsValidUtf8(*text)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Piece 0 is the message text, every later piece one argument.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> parts = fuzz::SplitAtNul(fuzz::AsText(data, size));
    const std::string_view pattern = parts[0];
    std::vector<LangFormatArg> args;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        args.push_back(ArgOf(parts[i]));
    }

    const auto directives = LangFormatDirectives(pattern);
    const auto formatted = FormatLangText(pattern, args);

    bool argsFit = directives && directives->size() <= args.size();
    for (std::size_t i = 0; argsFit && i < directives->size(); ++i) {
        argsFit = Fits((*directives)[i], args[i]);
    }
    FUZZ_CHECK(formatted.has_value() == argsFit);
    if (!formatted) {
        return 0;
    }
    // Padding and numbers add ASCII only, so valid text stays valid.
    if (AllValidUtf8(pattern, args)) {
        FUZZ_CHECK(IsValidUtf8(*formatted));
    }
    std::size_t bound = pattern.size();
    for (std::size_t i = 0; i < directives->size(); ++i) {
        const auto* text = std::get_if<std::string>(&args[i]);
        bound += static_cast<std::size_t>(kMaxLangFormatWidth) + (text != nullptr ? text->size() : 21);
    }
    FUZZ_CHECK(formatted->size() <= bound);
    if (directives->empty()) {
        // Only "%%" is there to change.
        std::string plain;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            plain += pattern[i];
            i += pattern[i] == '%' ? 1 : 0;
        }
        FUZZ_CHECK(*formatted == plain);
    }
    return 0;
}
