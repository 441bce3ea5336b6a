/*
 * Injects pointer motion, button and key events through XTEST on its own display connection, and
 * records what it pressed so ReleaseAll can undo it. Keys go through KeycodeFor. It uses the
 * layout's keycode when one exists; otherwise it maps the keysym onto a keycode that has no
 * symbols and keeps that mapping for later presses. Borrowed keycodes get their empty mapping back
 * only when the injector is destroyed.
 */
#include "platform/linux/xtest_injector.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace quorvel {
namespace {

Display* Dpy(void* display)
{
    return static_cast<Display*>(display);
}

}  // namespace

XTestInjector::XTestInjector(const std::string& displayName)
{
    if (displayName.empty()) {
        return;
    }
    Display* display = XOpenDisplay(displayName.c_str());
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    // Without XTEST the connection is closed and m_display stays null, which makes every later
    // call a no-op.
    if (display != nullptr && !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        display = nullptr;
    }
    m_display = display;
}

XTestInjector::~XTestInjector()
{
    if (m_display == nullptr) {
        return;
    }
    // Give the borrowed keycodes back their empty mapping.
    for (const auto& [keysym, keycode] : m_borrowed) {
        KeySym none = NoSymbol;
        // Each borrowed keycode gets a single level holding NoSymbol again.
        XChangeKeyboardMapping(Dpy(m_display), int(keycode), 1, &none, 1);
    }
    XSync(Dpy(m_display), False);
    XCloseDisplay(Dpy(m_display));
}

void XTestInjector::MovePointer(int x, int y)
{
    if (m_display != nullptr) {
        // Screen -1 moves the pointer on whichever screen it is currently on.
        XTestFakeMotionEvent(Dpy(m_display), -1, x, y, CurrentTime);
    }
}

void XTestInjector::Button(unsigned button, bool press)
{
    if (m_display != nullptr) {
        XTestFakeButtonEvent(Dpy(m_display), button, press ? True : False, CurrentTime);
        if (press) {
            m_buttonsDown.insert(button);
        } else {
            m_buttonsDown.erase(button);
        }
    }
}

void XTestInjector::Key(unsigned long keysym, bool press)
{
    if (m_display == nullptr || keysym == NoSymbol) {
        return;
    }
    // A keysym for which no keycode can be found or borrowed is dropped without sending an event.
    if (const unsigned keycode = KeycodeFor(keysym)) {
        XTestFakeKeyEvent(Dpy(m_display), keycode, press ? True : False, CurrentTime);
        if (press) {
            m_keysDown.insert(keycode);
        } else {
            m_keysDown.erase(keycode);
        }
    }
}

void XTestInjector::Flush()
{
    if (m_display != nullptr) {
        // A round trip, not just a flush: the event is in before its moment has passed, and the
        // server hands recorded input on when it next answers a client.
        XSync(Dpy(m_display), False);
    }
}

void XTestInjector::ReleaseAll()
{
    if (m_display == nullptr) {
        return;
    }
    // A key pressed twice is in the set only once, so it gets a single release.
    for (const unsigned keycode : m_keysDown) {
        XTestFakeKeyEvent(Dpy(m_display), keycode, False, CurrentTime);
    }
    for (const unsigned button : m_buttonsDown) {
        XTestFakeButtonEvent(Dpy(m_display), button, False, CurrentTime);
    }
    m_keysDown.clear();
    m_buttonsDown.clear();
    Flush();
}

unsigned XTestInjector::KeycodeFor(unsigned long keysym)
{
    // A keysym borrowed earlier keeps its keycode, so its press and its release use the same one.
    if (const auto borrowed = m_borrowed.find(keysym); borrowed != m_borrowed.end()) {
        return borrowed->second;
    }
    if (const KeyCode keycode = XKeysymToKeycode(Dpy(m_display), keysym)) {
        return keycode;
    }
    return BorrowSpareKeycode(keysym);
}

unsigned XTestInjector::BorrowSpareKeycode(unsigned long keysym)
{
    Display* display = Dpy(m_display);
    if (!m_spareScanned) {
        m_spareScanned = true;
        int first = 0;
        int last = 0;
        XDisplayKeycodes(display, &first, &last);
        int perKeycode = 0;
        KeySym* map = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perKeycode);
        if (map != nullptr) {
            // Codes are pushed from highest to lowest, so pop_back hands out the lowest empty
            // keycode first: with empty codes 250 to 252, 250 goes first.
            for (int code = last; code >= first; --code) {
                bool empty = true;
                for (int level = 0; level < perKeycode; ++level) {
                    // The map holds perKeycode symbols for each keycode in a row; a keycode counts
                    // as spare only when every one of its levels is NoSymbol.
                    empty = empty && map[(code - first) * perKeycode + level] == NoSymbol;
                }
                if (empty) {
                    m_spare.push_back(unsigned(code));
                }
            }
            XFree(map);
        }
    }
    if (m_spare.empty()) {
        return 0;
    }
    const unsigned keycode = m_spare.back();
    m_spare.pop_back();
    // Both levels get the same keysym, so a held Shift does not change what the key types.
    KeySym symbols[2] = {keysym, keysym};
    XChangeKeyboardMapping(display, int(keycode), 2, symbols, 1);
    // The new mapping must be in place before the key event that uses it.
    XSync(display, False);
    m_borrowed.emplace(keysym, keycode);
    return keycode;
}

}  // namespace quorvel
