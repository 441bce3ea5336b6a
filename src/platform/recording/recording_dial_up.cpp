#include "platform/recording/recording_dial_up.h"

namespace quorvel {

RecordingDialUp::RecordingDialUp(std::shared_ptr<RequestLog> log) : m_log(std::move(log)) {}

void RecordingDialUp::ReadPhonebookEntries(ListingReady ready)
{
    if (ready) {
        // Called before this method returns, with only the entries filled in.
        ready(PhonebookListing{m_entries, {}});
    }
}

bool RecordingDialUp::CreatePhonebookEntry(std::function<void()> ended)
{
    m_log->Record("CreatePhonebookEntry");
    // The request is logged even when no editor is available; `ended` is then never called.
    if (!m_editorAvailable) {
        return false;
    }
    if (ended) {
        ended();
    }
    return true;
}

void RecordingDialUp::DialConnection(const std::string& entry, const std::string&, const std::string&,
                                     ProgressSink)
{
    // Only the entry name is logged; user name and password are dropped, and no progress is ever
    // reported.
    m_log->Record("DialConnection", {entry});
}

}  // namespace quorvel
