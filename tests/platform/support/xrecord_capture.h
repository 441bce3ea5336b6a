#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorvel::test {

// One input event as it reached the X server.
struct CapturedInput {
    int type = 0;         // KeyPress, KeyRelease, ButtonPress, ButtonRelease, MotionNotify
    unsigned detail = 0;  // keycode or button
    int x = 0;
    int y = 0;
    std::chrono::steady_clock::time_point seen;
    unsigned long serverTime = 0;  // the server's own time stamp, in milliseconds
};

// An independent RECORD client: captures every key, button and motion event of the display from
// its own connections and thread, with the moment each one arrived.
class XRecordCapture {
public:
    explicit XRecordCapture(const std::string& display);
    ~XRecordCapture();
    XRecordCapture(const XRecordCapture&) = delete;
    XRecordCapture& operator=(const XRecordCapture&) = delete;

    bool IsRunning() const { return m_running; }
    std::vector<CapturedInput> Events() const;
    // Waits up to `limit` for at least `count` events, then returns what came.
    std::vector<CapturedInput> WaitFor(std::size_t count, std::chrono::milliseconds limit) const;
    // The keycode of a keysym on this display; 0 when it has none.
    unsigned Keycode(unsigned long keysym) const;
    // Ends the capture; what came stays readable.
    void Stop();
    // Processor time the capturing thread used, known once stopped.
    std::chrono::microseconds ThreadCpuTime() const;

    // For the RECORD callback.
    void Add(const CapturedInput& input);
    void MarkStarted() { m_started = true; }

private:
    void Run();

    void* m_control = nullptr;
    void* m_data = nullptr;
    unsigned long m_context = 0;
    bool m_running = false;
    std::atomic<bool> m_started{false};
    mutable std::mutex m_lock;
    std::vector<CapturedInput> m_events;
    std::chrono::microseconds m_cpu{0};
    std::thread m_thread;
};

}  // namespace quorvel::test
