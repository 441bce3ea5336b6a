#pragma once

#include <X11/Xlib.h>

#include <array>

namespace quorvel {

// Virtual-key codes of the keyboard's keycodes, read once when recording starts.
class KeycodeTable {
public:
    explicit KeycodeTable(Display* display);

    // 0 for a key the table does not know. `state` is the modifier state of the event: with Num
    // Lock on, the keypad reports its digits.
    int VirtualKey(unsigned keycode, unsigned state) const;

private:
    std::array<int, 256> m_plain{};
    std::array<int, 256> m_numLocked{};
    unsigned m_numLockMask = 0;
};

}  // namespace quorvel
