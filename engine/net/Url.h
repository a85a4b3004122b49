#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An http or https address taken apart for a connection. A plain value.
struct Url {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // name or address; an IPv6 address without its brackets
    int port = 0;        // the given port, else 80 or 443
    std::string path;    // from the first '/' on, query included; "/" when none was given

    /// Empty for anything that is not an absolute http(s) address with a host.
    static std::optional<Url> Parse(std::string_view text);
};

}  // namespace engine
