// A language file as a user might drop it in the language folder: any bytes, any code page. Every
// value it lists reads back, decoded, and every message text in it formats or is refused cleanly.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/profile_document.h"
#include "core/text/lang_format.h"
#include "fuzz_input.h"
#include "ui/lang/lang_file.h"

namespace {

using namespace quorvel;

// Arguments of the kinds the text asks for, as LangFmt's callers pass them.
std::vector<LangFormatArg> ArgsFor(std::string_view directives)
{
    std::vector<LangFormatArg> args;
    for (const char d : directives) {
        if (d == 's') {
            args.emplace_back(std::string("C:\\Program Files\\t\xC3\xA4sk.exe"));
        } else {
            args.emplace_back(-1234567LL);
        }
    }
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    const auto file = LangFile::FromBytes(std::string(bytes));
    FUZZ_CHECK(file != nullptr);
    FUZZ_CHECK(file->CodePage() != nullptr);
    const bool languageFile = file->HasGeneralKeys();

    const ProfileDocument listing(bytes);
    FUZZ_CHECK(languageFile == !listing.KeyNames("General").empty());
    for (const std::string& section : listing.SectionNames()) {
        for (const std::string& key : listing.KeyNames(section)) {
            const std::optional<QString> value = file->Value(section, key);
            FUZZ_CHECK(value.has_value());
            file->IntValue(section, key);
            const std::string text = value->toStdString();
            if (const auto directives = LangFormatDirectives(text)) {
                FUZZ_CHECK(FormatLangText(text, ArgsFor(*directives)).has_value());
            }
        }
    }
    return 0;
}
