#pragma once

#include <memory>

#include "platform/dial_up.h"
#include "platform/recording/request_log.h"

namespace quorvel {

// Offers the entries it is given (none at first) at once. The new-entry editor "closes" as soon
// as it is opened. Passwords never reach the log.
class RecordingDialUp final : public DialUp {
public:
    explicit RecordingDialUp(std::shared_ptr<RequestLog> log);

    void ReadPhonebookEntries(ListingReady ready) override;
    bool CreatePhonebookEntry(std::function<void()> ended) override;
    void DialConnection(const std::string& entry, const std::string& userName, const std::string& password,
                        ProgressSink progress) override;

    void SetPhonebookEntries(std::vector<std::string> entries) { m_entries = std::move(entries); }
    // False: there is no editor, as on a system without one.
    void SetEditorAvailable(bool available) { m_editorAvailable = available; }

private:
    std::shared_ptr<RequestLog> m_log;
    std::vector<std::string> m_entries;
    bool m_editorAvailable = true;
};

}  // namespace quorvel
