#include "platform/unsupported/unsupported_dial_up.h"

namespace quorvel {

std::vector<std::string> UnsupportedDialUp::PhonebookEntries() const
{
    return {};
}

bool UnsupportedDialUp::CreatePhonebookEntry()
{
    m_notice.Note();
    return false;
}

void UnsupportedDialUp::DialConnection(const std::string& /*entry*/, const std::string& /*userName*/,
                                       const std::string& /*password*/)
{
    m_notice.Note();
}

}  // namespace quorvel
