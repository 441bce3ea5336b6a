#pragma once

#include <string>
#include <vector>

#include "platform/dial_up.h"
#include "platform/unsupported/unsupported_notice.h"

namespace quorvel {

// Stands in where this system offers no way to do it. Lists no entries and has no editor, so the
// caller shows an empty list; dialling leaves a notice.
class UnsupportedDialUp final : public DialUp {
public:
    explicit UnsupportedDialUp(NoticeSink sink) : m_notice("Dial-up networking", std::move(sink)) {}

    void ReadPhonebookEntries(ListingReady ready) override;
    bool CreatePhonebookEntry(std::function<void()> ended) override;
    void DialConnection(const std::string& entry, const std::string& userName, const std::string& password,
                        ProgressSink progress) override;

private:
    UnsupportedNotice m_notice;
};

}  // namespace quorvel
