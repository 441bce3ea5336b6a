#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Windows-1252 text (the code page of task files written on the older platform) as UTF-8. A byte
// the code page leaves undefined becomes U+FFFD, so the rest of a damaged text still comes
// through. Only readers of stored bytes call it; the stored bytes themselves stay as they are.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace quorvel
