#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorvel {

// Synthesises input through the XTEST extension on a connection of its own, so the server treats
// it as the user's. Without an X server or XTEST every call does nothing.
class XTestInjector {
public:
    explicit XTestInjector(const std::string& displayName);
    ~XTestInjector();
    XTestInjector(const XTestInjector&) = delete;
    XTestInjector& operator=(const XTestInjector&) = delete;

    bool IsOpen() const { return m_display != nullptr; }

    // XTEST's own motion request: a server that forwards only XTEST input would drop a warp.
    void MovePointer(int x, int y);
    void Button(unsigned button, bool press);
    // A keysym the keyboard layout lacks is typed on a spare keycode, mapped for the moment.
    void Key(unsigned long keysym, bool press);
    // Sends what was injected and waits until the server has taken it.
    void Flush();
    // Lets go of every key and button this injector pressed and did not release, so a macro cut
    // short leaves no Shift or Ctrl held for what the user types next.
    void ReleaseAll();

private:
    unsigned KeycodeFor(unsigned long keysym);
    unsigned BorrowSpareKeycode(unsigned long keysym);

    void* m_display = nullptr;                     // Display*; X's macros stay out of the header
    std::vector<unsigned> m_spare;                 // keycodes without a symbol, still free
    std::map<unsigned long, unsigned> m_borrowed;  // keysym -> spare keycode given it
    bool m_spareScanned = false;
    std::set<unsigned> m_keysDown;
    std::set<unsigned> m_buttonsDown;
};

}  // namespace quorvel
