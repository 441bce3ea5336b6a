#include "platform/unsupported/unsupported_dial_up.h"

namespace quorvel {

void UnsupportedDialUp::ReadPhonebookEntries(ListingReady ready)
{
    if (ready) {
        ready(PhonebookListing{});
    }
}

bool UnsupportedDialUp::CreatePhonebookEntry(std::function<void()> /*ended*/)
{
    m_notice.Note();
    return false;
}

void UnsupportedDialUp::DialConnection(const std::string& /*entry*/, const std::string& /*userName*/,
                                       const std::string& /*password*/, ProgressSink /*progress*/)
{
    m_notice.Note();
}

}  // namespace quorvel
