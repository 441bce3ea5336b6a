#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace quorvel {

// Where the notices of unsupported services go; standard error in the program, a test collects
// them.
using NoticeSink = std::function<void(const std::string& line)>;

NoticeSink StandardErrorNoticeSink();

// Says once per service that a request cannot be carried out here, so a missing backend is
// visible without repeating itself on every tick that asks again.
class UnsupportedNotice {
public:
    UnsupportedNotice(std::string service, NoticeSink sink);

    void Note();

private:
    std::string m_service;
    NoticeSink m_sink;
    std::atomic<bool> m_noted{false};
};

}  // namespace quorvel
