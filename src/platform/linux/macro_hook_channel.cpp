#include "platform/linux/macro_hook_channel.h"

namespace quorvel {

MacroBlockNames MacroBlockNames::ForUser(unsigned userId)
{
    const std::string user = "." + std::to_string(userId);
    return MacroBlockNames{"/QuorvelMcoHook" + user, "/QuorvelFmapp" + user};
}

}  // namespace quorvel
