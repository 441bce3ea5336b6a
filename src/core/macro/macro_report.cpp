/*
 * Turns one recorder report into a macro line. A mouse report becomes the time, a kind letter and
 * the position; a key report becomes the time, K or U by the release bit, and the key code.
 */
#include "core/macro/macro_report.h"

namespace quorvel {

bool IsMouseReport(int code)
{
    return (code >= 150 && code <= 185) || code >= 256;
}

std::string MouseKindLetter(int message)
{
    switch (message) {
        case 512:  // move
        case 160:  // move over a window's frame
            return "M";
        case 513:  // left press, left double click, and on the frame
        case 515:
        case 161:
        case 163:
            return "L";
        case 514:
        case 162:
            return "P";
        case 516:
        case 518:
        case 164:
        case 166:
            return "R";
        case 517:
        case 165:
            return "H";
        case 519:
        case 521:
        case 167:
        case 169:
            return "D";
        case 520:
        case 168:
            return "E";
        default:
            // A message with no letter still gives a line, with an empty kind between two spaces,
            // which replay reads as a move with no button.
            return {};
    }
}

std::string MacroLineForReport(int code, std::uint32_t keyFlags, int x, int y, long long elapsedMs)
{
    const std::string time = std::to_string(elapsedMs);
    if (IsMouseReport(code)) {
        return time + ' ' + MouseKindLetter(code) + ' ' + std::to_string(x) + ' ' + std::to_string(y);
    }
    const char* kind = (keyFlags & 0x80000000U) != 0 ? "U" : "K";
    return time + ' ' + kind + ' ' + std::to_string(code);
}

}  // namespace quorvel
