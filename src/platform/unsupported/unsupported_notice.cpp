/*
 * Sends at most one line per UnsupportedNotice object to its sink.
 */
#include "platform/unsupported/unsupported_notice.h"

#include <iostream>

namespace quorvel {

NoticeSink StandardErrorNoticeSink()
{
    return [](const std::string& line) { std::cerr << line << '\n'; };
}

UnsupportedNotice::UnsupportedNotice(std::string service, NoticeSink sink)
    : m_service(std::move(service)), m_sink(std::move(sink))
{
}

void UnsupportedNotice::Note()
{
    // exchange sets the flag atomically, so even concurrent first calls emit the line once;
    // without a sink the flag is still spent.
    if (!m_noted.exchange(true) && m_sink) {
        m_sink(m_service + " is not supported on this system");
    }
}

}  // namespace quorvel
