#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/record.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/linux/macro_hook/keycode_table.h"

namespace quorvel {

// Watches the key, button and pointer events of every X client through the RECORD extension, on
// connections and a thread of its own, and writes one report per event into the channel.
class XRecordWatcher {
public:
    // `channel`: the write end of the program's report pipe (the watcher keeps its own copy).
    // `pointer`: the shared block whose x and y it updates before each mouse report.
    XRecordWatcher(int channel, unsigned char* pointer);
    ~XRecordWatcher();
    XRecordWatcher(const XRecordWatcher&) = delete;
    XRecordWatcher& operator=(const XRecordWatcher&) = delete;

    // False when there is no X server or it has no RECORD extension.
    bool Start();
    void Stop();

private:
    static void Intercepted(XPointer self, XRecordInterceptData* data);
    void Handle(const unsigned char* event);
    void Report(std::int32_t code, std::uint32_t flags, int x, int y);

    int m_channel = -1;
    unsigned char* m_pointer = nullptr;
    Display* m_control = nullptr;
    Display* m_data = nullptr;
    XRecordContext m_context = 0;
    std::unique_ptr<KeycodeTable> m_keys;
    std::atomic<bool> m_started{false};    // the enabling request has answered
    std::atomic<bool> m_recording{false};  // and the server records
    std::thread m_thread;
};

}  // namespace quorvel
