#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// An Open URL target read the way a browser's address bar reads what is typed into it: blanks
// around it go, and a text without a scheme is a web address, so "example.com/news" becomes
// "http://example.com/news". A host with a port ("localhost:8080") has no scheme; an address with
// one ("mailto:", "ftp://", "file:///") and a local path ("/home/u/page.html") stay as they are.
// An empty (or blank) target gives an empty text.
std::string WebAddress(std::string_view target);

}  // namespace quorvel
