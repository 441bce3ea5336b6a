#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace quorvel {

// A time server of the test's own on 127.0.0.1 and a free port: it takes one connection and plays
// its script (pauses and pieces of bytes), then closes.
class ScriptedTimeServer {
public:
    struct Step {
        std::chrono::milliseconds pause{0};
        std::string bytes;  // sent after the pause
    };

    explicit ScriptedTimeServer(std::vector<Step> script);
    ~ScriptedTimeServer();
    ScriptedTimeServer(const ScriptedTimeServer&) = delete;
    ScriptedTimeServer& operator=(const ScriptedTimeServer&) = delete;

    std::uint16_t Port() const { return m_port; }

    // The four bytes of a count, big-endian.
    static std::string CountBytes(std::uint32_t count);

    // A port on 127.0.0.1 where nothing listens: a connection there is refused.
    static std::uint16_t ClosedPort();

private:
    void Serve();

    std::vector<Step> m_script;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::thread m_thread;
};

}  // namespace quorvel
