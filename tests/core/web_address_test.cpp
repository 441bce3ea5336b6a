/*
 * Checks WebAddress, which turns what a user typed into the address to open. Blanks around it are
 * dropped. A bare host, or a start of "//", gets "http:" added. Text that already carries a
 * scheme, a local path, or nothing at all comes back as it is.
 */
#include "core/tasks/web_address.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace quorvel {
namespace {

// typed is the input and opened the expected result. name labels the generated test.
struct AddressCase {
    const char* name;
    const char* typed;
    const char* opened;
};

class WebAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, ReadsATargetAsTheAddressBarWould)
{
    const AddressCase& c = GetParam();
    EXPECT_EQ(WebAddress(c.typed), c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, WebAddressTest,
    testing::Values(AddressCase{"HostAndPath", "example.com/news", "http://example.com/news"},
                    AddressCase{"WwwHost", "www.example.com", "http://www.example.com"},
                    AddressCase{"BlanksAround", "  example.com \t", "http://example.com"},
                    AddressCase{"Https", "https://x", "https://x"},
                    AddressCase{"HttpAlone", "http://", "http://"},
                    AddressCase{"UpperCaseScheme", "HTTP://Example.com", "HTTP://Example.com"},
                    AddressCase{"Mail", "mailto:a@b", "mailto:a@b"},
                    AddressCase{"Ftp", "ftp://files.example.com/a", "ftp://files.example.com/a"},
                    AddressCase{"LocalFileAddress", "file:///home/u/page.html", "file:///home/u/page.html"},
                    AddressCase{"SchemeWithPlus", "svn+ssh://host/repo", "svn+ssh://host/repo"},
                    // A host name followed by a port looks like a scheme, but is none.
                    AddressCase{"HostWithPort", "localhost:8080", "http://localhost:8080"},
                    AddressCase{"HostWithPortAndPath", "example.com:8080/a?b", "http://example.com:8080/a?b"},
                    AddressCase{"HostWithPortAndQuery", "intranet:81?page=2", "http://intranet:81?page=2"},
                    AddressCase{"SchemeWithDigitsAfterIt", "tel:+4930123", "tel:+4930123"},
                    AddressCase{"Ipv4WithPort", "192.168.1.1:8080", "http://192.168.1.1:8080"},
                    AddressCase{"Ipv6WithPort", "[::1]:8080/x", "http://[::1]:8080/x"},
                    AddressCase{"SchemeRelative", "//example.com/a", "http://example.com/a"},
                    AddressCase{"LocalPath", "/home/u/page.html", "/home/u/page.html"},
                    AddressCase{"Empty", "", ""}, AddressCase{"BlanksOnly", "  ", ""}),
    testing_support::CaseName{});

}  // namespace
}  // namespace quorvel
