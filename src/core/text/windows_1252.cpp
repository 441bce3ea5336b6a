#include "core/text/windows_1252.h"

#include <iconv.h>

#include <cerrno>

#include "core/text/utf8_check.h"

namespace quorvel {
namespace {

// Where iconv lacks the code page, Latin-1 is the nearest: it differs only in 0x80-0x9F.
std::string Latin1ToUtf8(std::string_view bytes)
{
    std::string output;
    output.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            output.push_back(c);
        } else {
            output.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            output.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return output;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes)
{
    const iconv_t converter = ::iconv_open("UTF-8", "WINDOWS-1252");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return Latin1ToUtf8(bytes);
    }
    std::string input(bytes);
    std::string output(input.size() * 3 + 4, '\0');  // no Windows-1252 character needs more
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    while (inLeft > 0) {
        if (::iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) {
            break;
        }
        if (errno != EILSEQ && errno != EINVAL) {
            break;
        }
        // One of the five bytes the code page leaves out: mark it and go on with the rest.
        for (const char c : std::string_view("\xEF\xBF\xBD", 3)) {
            *out++ = c;
            --outLeft;
        }
        ++in;
        --inLeft;
    }
    ::iconv_close(converter);
    output.resize(output.size() - outLeft);
    return output;
}

std::string StoredTextToUtf8(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

}  // namespace quorvel
