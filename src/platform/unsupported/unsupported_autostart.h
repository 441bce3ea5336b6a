#pragma once

#include <string>

#include "platform/autostart.h"
#include "platform/unsupported/unsupported_notice.h"

namespace quorvel {

// Stands in where this system offers no way to do it. Reads as off; switching it on leaves a notice,
// switching it off has nothing to undo.
class UnsupportedAutostart final : public Autostart {
public:
    explicit UnsupportedAutostart(NoticeSink sink) : m_notice("Starting at logon", std::move(sink)) {}

    std::string AutostartCommand() const override;
    std::string SetAutostart(const std::string& executablePath) override;
    std::string ClearAutostart() override;

private:
    UnsupportedNotice m_notice;
};

}  // namespace quorvel
