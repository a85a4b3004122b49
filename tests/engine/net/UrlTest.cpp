/*
 * Checks, from two tables, how Url::Parse splits an address into scheme, host, port and path, and
 * which texts it turns down by returning an empty optional.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The scheme is lowered but the host keeps its case. A missing port becomes 80 or 443, a missing
// path becomes "/" even before a query, the fragment is dropped, and IPv6 hosts lose their
// brackets.
TEST(UrlTest, TakesAddressesApart) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"http://example.org", "http", "example.org", 80, "/"},
        {"HTTPS://Example.org/a/b?c=d", "https", "Example.org", 443, "/a/b?c=d"},
        {"http://127.0.0.1:8080/time", "http", "127.0.0.1", 8080, "/time"},
        {"http://host?q=1", "http", "host", 80, "/?q=1"},
        {"http://host/page#part", "http", "host", 80, "/page"},
        {"https://[::1]:8443/x", "https", "::1", 8443, "/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Url> url = Url::Parse(c.text);
        // Stops here on failure, since the checks below dereference the optional.
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->scheme, c.scheme);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->path, c.path);
    }
}

TEST(UrlTest, RefusesWhatIsNoHttpAddress) {
    // Port 0 is refused as well as 65536, one past the largest. An empty port after the colon is
    // an error and does not fall back to the default.
    const char* cases[] = {
        "",
        "example.org/time",
        "ftp://example.org/",
        "http://",
        "http:///path",
        "http://host:/",
        "http://host:0/",
        "http://host:65536/",
        "http://host:80a/",
        "http://user@host/",
        "http://ho st/",
        "http://[::1/",
        "http://[::1]x/",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Url::Parse(text).has_value());
    }
}

}  // namespace
}  // namespace engine
