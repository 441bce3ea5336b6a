#include "xrecord_capture.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>

namespace quorvel::test {
namespace {

Display* Dpy(void* display)
{
    return static_cast<Display*>(display);
}

void Intercepted(XPointer self, XRecordInterceptData* data)
{
    auto* capture = reinterpret_cast<XRecordCapture*>(self);
    if (data->category == XRecordStartOfData) {
        capture->MarkStarted();
    }
    if (data->category == XRecordFromServer && data->data_len * 4 >= sizeof(xEvent)) {
        xEvent event;
        std::memcpy(&event, data->data, sizeof event);
        CapturedInput input;
        input.type = event.u.u.type & 0x7f;
        input.detail = event.u.u.detail;
        input.x = event.u.keyButtonPointer.rootX;
        input.y = event.u.keyButtonPointer.rootY;
        input.serverTime = event.u.keyButtonPointer.time;
        input.seen = std::chrono::steady_clock::now();
        capture->Add(input);
    }
    XRecordFreeData(data);
}

}  // namespace

XRecordCapture::XRecordCapture(const std::string& display)
{
    m_control = XOpenDisplay(display.c_str());
    m_data = XOpenDisplay(display.c_str());
    int major = 0;
    int minor = 0;
    if (m_control == nullptr || m_data == nullptr || !XRecordQueryVersion(Dpy(m_control), &major, &minor)) {
        return;
    }
    XRecordRange* range = XRecordAllocRange();
    range->device_events.first = KeyPress;
    range->device_events.last = MotionNotify;
    XRecordClientSpec clients = XRecordAllClients;
    m_context = XRecordCreateContext(Dpy(m_control), 0, &clients, 1, &range, 1);
    XFree(range);
    XSync(Dpy(m_control), False);
    if (m_context == 0) {
        return;
    }
    m_thread = std::thread([this] { Run(); });
    // Events sent before the server has started recording would be missed.
    // The server sends recorded data, its first answer included, when it next writes to any
    // client; on a bare server the round trips here are those writes.
    for (int attempt = 0; attempt < 500 && !m_started; ++attempt) {
        XSync(Dpy(m_control), False);
        usleep(10000);
    }
    m_running = m_started;
}

XRecordCapture::~XRecordCapture()
{
    Stop();
    for (void* display : {m_data, m_control}) {
        if (display != nullptr) {
            XCloseDisplay(Dpy(display));
        }
    }
}

void XRecordCapture::Stop()
{
    if (m_context != 0) {
        XRecordDisableContext(Dpy(m_control), m_context);
        XSync(Dpy(m_control), False);
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_context != 0) {
        XRecordFreeContext(Dpy(m_control), m_context);
        XSync(Dpy(m_control), False);
        m_context = 0;
    }
}

void XRecordCapture::Run()
{
    // Blocks, delivering each event as it comes, until Stop disables the context.
    XRecordEnableContext(Dpy(m_data), m_context, &Intercepted, reinterpret_cast<XPointer>(this));
    m_started = true;
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const std::lock_guard<std::mutex> hold(m_lock);
    m_cpu = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

void XRecordCapture::Add(const CapturedInput& input)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_events.push_back(input);
}

std::vector<CapturedInput> XRecordCapture::Events() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_events;
}

std::vector<CapturedInput> XRecordCapture::WaitFor(std::size_t count, std::chrono::milliseconds limit) const
{
    const auto until = std::chrono::steady_clock::now() + limit;
    std::vector<CapturedInput> events = Events();
    while (events.size() < count && std::chrono::steady_clock::now() < until) {
        usleep(10000);
        events = Events();
    }
    return events;
}

unsigned XRecordCapture::Keycode(unsigned long keysym) const
{
    return m_control != nullptr ? XKeysymToKeycode(Dpy(m_control), keysym) : 0;
}

std::chrono::microseconds XRecordCapture::ThreadCpuTime() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_cpu;
}

}  // namespace quorvel::test
