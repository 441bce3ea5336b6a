#include "core/tasks/web_address.h"

#include "core/text/ascii_blanks.h"

namespace quorvel {
namespace {

constexpr bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsSchemeChar(char c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
}

// "8080", "8080/path", "8080?q": what follows a host's colon. A scheme's rest ("//x", "a@b") is
// never digits alone up to the path.
bool StartsWithPort(std::string_view rest)
{
    std::size_t digits = 0;
    while (digits < rest.size() && IsDigit(rest[digits])) {
        ++digits;
    }
    if (digits == 0 || digits > 5) {
        return false;
    }
    return digits == rest.size() || rest[digits] == '/' || rest[digits] == '?' || rest[digits] == '#';
}

bool HasScheme(std::string_view address)
{
    if (address.empty() || !IsAsciiLetter(address.front())) {
        return false;
    }
    std::size_t colon = 1;
    while (colon < address.size() && IsSchemeChar(address[colon])) {
        ++colon;
    }
    return colon < address.size() && address[colon] == ':' && !StartsWithPort(address.substr(colon + 1));
}

}  // namespace

std::string WebAddress(std::string_view target)
{
    const std::string_view address = TrimBlanks(target);
    if (address.empty() || HasScheme(address)) {
        return std::string(address);
    }
    if (address.starts_with("//")) {
        return "http:" + std::string(address);  // a scheme-relative address
    }
    if (address.front() == '/') {
        return std::string(address);  // a local file, which the desktop's opener takes as it is
    }
    return "http://" + std::string(address);
}

}  // namespace quorvel
