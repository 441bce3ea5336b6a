#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Windows-1252 text (the code page of task files written on the older platform) as UTF-8. A byte
// the code page leaves undefined becomes U+FFFD, so the rest of a damaged text still comes
// through. Only readers of stored bytes call it; the stored bytes themselves stay as they are.
std::string Windows1252ToUtf8(std::string_view bytes);

// Stored task text as UTF-8: text that is already well-formed UTF-8 stays as it is, anything else
// was written on the older platform and is read as Windows-1252.
std::string StoredTextToUtf8(std::string_view bytes);

}  // namespace quorvel
