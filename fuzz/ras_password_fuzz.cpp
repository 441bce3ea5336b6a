// Saved passwords: a stored dial-up password is read from a settings file anyone can edit, so
// decoding must survive any text; an encoded password must decode to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/security/ras_password.h"
#include "core/security/scramble_password.h"
#include "fuzz_input.h"

namespace {

using namespace quorvel;

bool AllDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

void CheckEncoding(std::string_view password, std::uint32_t tickCount)
{
    const RasPasswordResult encoded = EncodeRasPassword(password, tickCount);
    if (password.size() > kRasPasswordMaxLength) {
        FUZZ_CHECK(!encoded.ok());
        return;
    }
    FUZZ_CHECK(encoded.ok());
    FUZZ_CHECK(AllDigits(encoded.text));
    FUZZ_CHECK(encoded.text.size() % 5 == 0 && encoded.text.size() >= 25);
    const RasPasswordResult decoded = DecodeRasPassword(encoded.text);
    FUZZ_CHECK(decoded.ok());
    FUZZ_CHECK(decoded.text == password);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzz::AsText(data, size);

    // The input as a stored value.
    const RasPasswordResult decoded = DecodeRasPassword(text);
    if (decoded.ok()) {
        FUZZ_CHECK(decoded.text.size() <= kRasPasswordMaxLength);
        CheckEncoding(decoded.text, 0);
    } else {
        FUZZ_CHECK(decoded.text.empty());
    }

    // The input as a typed password, with a tick count from its first bytes for the empty one.
    std::uint32_t tickCount = 0;
    std::memcpy(&tickCount, text.data(), std::min(text.size(), sizeof tickCount));
    CheckEncoding(text, tickCount);
    CheckEncoding({}, tickCount);

    // The settings password is compared scrambled: same length, each byte moved by less than 16.
    const std::string scrambled = ScramblePassword(text);
    FUZZ_CHECK(scrambled.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        FUZZ_CHECK(
            ((static_cast<unsigned char>(scrambled[i]) ^ static_cast<unsigned char>(text[i])) & ~0xFU) == 0);
    }
    return 0;
}
