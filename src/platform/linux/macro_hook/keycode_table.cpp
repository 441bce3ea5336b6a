#include "platform/linux/macro_hook/keycode_table.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "platform/linux/x11_virtual_keys.h"

namespace quorvel {
namespace {

bool IsKeypadNumber(KeySym keysym)
{
    return (keysym >= XK_KP_0 && keysym <= XK_KP_9) || keysym == XK_KP_Decimal || keysym == XK_KP_Separator;
}

unsigned NumLockMask(Display* display)
{
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    XModifierKeymap* modifiers = XGetModifierMapping(display);
    unsigned mask = 0;
    if (modifiers != nullptr) {
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int index = 0; index < modifiers->max_keypermod; ++index) {
                const KeyCode code = modifiers->modifiermap[modifier * modifiers->max_keypermod + index];
                if (numLock != 0 && code == numLock) {
                    mask |= 1U << modifier;
                }
            }
        }
        XFreeModifiermap(modifiers);
    }
    return mask;
}

}  // namespace

KeycodeTable::KeycodeTable(Display* display) : m_numLockMask(NumLockMask(display))
{
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display, &first, &last);
    for (int code = first; code <= last && code < 256; ++code) {
        // The key's own symbol, without Shift: the code names the key, not the character.
        const KeySym plain = XkbKeycodeToKeysym(display, KeyCode(code), 0, 0);
        const KeySym shifted = XkbKeycodeToKeysym(display, KeyCode(code), 0, 1);
        m_plain[std::size_t(code)] = VirtualKeyOfKeysym(plain);
        m_numLocked[std::size_t(code)] =
            IsKeypadNumber(shifted) ? VirtualKeyOfKeysym(shifted) : m_plain[std::size_t(code)];
    }
}

int KeycodeTable::VirtualKey(unsigned keycode, unsigned state) const
{
    if (keycode >= 256) {
        return 0;
    }
    const bool numLocked = m_numLockMask != 0 && (state & m_numLockMask) != 0;
    return numLocked ? m_numLocked[keycode] : m_plain[keycode];
}

}  // namespace quorvel
