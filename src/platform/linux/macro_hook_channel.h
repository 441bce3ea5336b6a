#pragma once

#include <cstdint>
#include <string>

// What the program and its recorder library agree on. No Qt here: the library is built from it.
namespace quorvel {

// The message number of every report.
inline constexpr std::int32_t kMacroReportMessage = 1400;

// The two shared blocks. Named with the user id, since POSIX names are seen by every user and the
// recorder carries every keystroke; created 0600 by the program before HookOn.
struct MacroBlockNames {
    std::string hook;     // 32-bit report channel at offset 0
    std::string pointer;  // 32-bit report channel at 0, pointer x at 8 and y at 12

    static MacroBlockNames ForUser(unsigned userId);
};

inline constexpr std::size_t kMacroChannelOffset = 0;
inline constexpr std::size_t kMacroPointerXOffset = 8;
inline constexpr std::size_t kMacroPointerYOffset = 12;
// The program asks for 4 bytes, as the format says, and gets a page: the pointer lies beyond 4.
inline constexpr std::size_t kMacroRequestedBlockSize = 4;

// One report, written whole into the channel (a pipe, so a write this small is never split).
// The channel field of the blocks holds the file descriptor of its write end: a number that means
// something only inside the program's own process, so no other process can report through it.
struct MacroReportRecord {
    std::int32_t message = kMacroReportMessage;
    std::int32_t code = 0;    // mouse-message number or virtual-key code
    std::uint32_t flags = 0;  // keys: bit 31 set when released
    std::int32_t x = 0;       // mouse: the pointer position also written to the block
    std::int32_t y = 0;
    std::int32_t reserved = 0;
    std::int64_t monotonicNs = 0;  // CLOCK_MONOTONIC when the event was seen
};
static_assert(sizeof(MacroReportRecord) == 32);

// Window-message numbers the library reports.
inline constexpr std::int32_t kMouseMoveMessage = 512;
inline constexpr std::int32_t kLeftDownMessage = 513;
inline constexpr std::int32_t kLeftUpMessage = 514;
inline constexpr std::int32_t kRightDownMessage = 516;
inline constexpr std::int32_t kRightUpMessage = 517;
inline constexpr std::int32_t kMiddleDownMessage = 519;
inline constexpr std::int32_t kMiddleUpMessage = 520;
inline constexpr std::int32_t kWheelMessage = 522;
inline constexpr std::int32_t kExtraDownMessage = 523;
inline constexpr std::int32_t kExtraUpMessage = 524;

// Keystroke flags: bit 31 released, bit 30 previously down, scan code in bits 16 to 23, repeat 1.
inline constexpr std::uint32_t kKeyReleasedFlags = 0xC0000000U;

}  // namespace quorvel
