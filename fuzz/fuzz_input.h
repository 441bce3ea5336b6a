#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace quorvel::fuzz {

// The fuzzer's bytes as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at every NUL byte: how a target takes several texts from one input, so that a seed
// file stays readable and a mutation moves bytes between the parts.
inline std::vector<std::string_view> SplitAtNul(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nul = text.find('\0', start);
        parts.push_back(
            text.substr(start, nul == std::string_view::npos ? std::string_view::npos : nul - start));
        if (nul == std::string_view::npos) {
            return parts;
        }
        start = nul + 1;
    }
}

// Part `index`, or empty when the input has fewer.
inline std::string_view PartOr(const std::vector<std::string_view>& parts, std::size_t index)
{
    return index < parts.size() ? parts[index] : std::string_view();
}

// Byte `index` of a part as a number, 0 past its end.
inline unsigned ByteOf(std::string_view part, std::size_t index = 0)
{
    return index < part.size() ? static_cast<unsigned char>(part[index]) : 0U;
}

}  // namespace quorvel::fuzz

// A property that must hold for every input. Unlike assert it stays in a release build, and the
// abort makes libFuzzer save the input as a crash.
#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)
