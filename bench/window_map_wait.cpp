// For start_up.sh: waits until a process shows a window of a given title and prints when, in
// milliseconds of the real-time clock. One process polling every half millisecond measures a start
// far more finely than a new xdotool per poll, whose own start took several milliseconds.
//
//   window_map_wait PID TITLE [TIMEOUT_MS, default 10000]
// Exits 1 when the process ends or the time runs out first, 2 on bad arguments or no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long long NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

long WindowPid(Display* display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && format == 32 && count == 1) {
        pid = *reinterpret_cast<long*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

bool TitleIs(Display* display, Window window, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr) {
        return false;
    }
    const bool same = std::strcmp(name, title) == 0;
    XFree(name);
    return same;
}

// A viewable window of `pid` titled `title` anywhere under `window`.
bool Shown(Display* display, Window window, long pid, const char* title, Atom pidAtom)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable &&
        WindowPid(display, window, pidAtom) == pid && TitleIs(display, window, title)) {
        return true;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return false;
    }
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        found = Shown(display, children[i], pid, title, pidAtom);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// Windows come and go while the tree is read; such errors only mean "not this one".
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_map_wait PID TITLE [TIMEOUT_MS]\n");
        return 2;
    }
    const long pid = std::strtol(argv[1], nullptr, 10);
    const char* title = argv[2];
    const long long deadline = NowMs() + (argc > 3 ? std::strtoll(argv[3], nullptr, 10) : 10000);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_map_wait: no display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const timespec pause{0, 500000};
    while (NowMs() < deadline && kill(static_cast<pid_t>(pid), 0) == 0) {
        if (Shown(display, DefaultRootWindow(display), pid, title, pidAtom)) {
            std::printf("%lld\n", NowMs());
            XCloseDisplay(display);
            return 0;
        }
        nanosleep(&pause, nullptr);
    }
    XCloseDisplay(display);
    return 1;
}
