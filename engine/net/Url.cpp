/*
 * Cuts an absolute http or https address into the parts a connection needs, working on views of
 * the input and copying only the pieces it keeps. Parsing is all or nothing: the first broken rule
 * gives an empty result, so a caller never sees a half-filled Url. Only the scheme changes case;
 * host, path and query keep their spelling, and percent escapes are not decoded.
 */
#include "engine/net/Url.h"

#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The five-digit limit keeps the sum below 100000, so it cannot overflow before the range check.
// "00080" gives 80; "0", "65536" and "+80" are refused.
std::optional<int> ParsePort(std::string_view digits) {
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    // Refusing blanks and control characters up front means no line break can travel in the host
    // or path. Bytes above 0x7f pass.
    for (char c : text) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return std::nullopt;
    }
    size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;

    Url url;
    url.scheme = Lower(text.substr(0, schemeEnd));
    if (url.scheme == "http") {
        url.port = 80;
    } else if (url.scheme == "https") {
        url.port = 443;
    } else {
        return std::nullopt;
    }

    std::string_view rest = text.substr(schemeEnd + 3);
    size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view tail = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no user names in addresses

    std::string_view host = authority;
    std::string_view port;
    // Brackets keep an IPv6 address's own colons apart from the port's: "[::1]:8080" gives host
    // "::1" and port "8080".
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
            if (port.empty()) return std::nullopt;
        }
    } else if (size_t colon = authority.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so an IPv6 address without brackets fails: "fe80::1" leaves
        // ":1" as the port, which ParsePort refuses.
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty()) return std::nullopt;
    }
    if (host.empty()) return std::nullopt;
    if (!port.empty()) {
        std::optional<int> number = ParsePort(port);
        if (!number) return std::nullopt;
        url.port = *number;
    }
    url.host = std::string(host);

    // The fragment belongs to the reader of the page, never to the server.
    tail = tail.substr(0, tail.find('#'));
    if (tail.empty()) {
        url.path = "/";
    } else if (tail.front() == '?') {
        // The path has to start with a slash, so "?x=1" becomes "/?x=1".
        url.path = "/" + std::string(tail);
    } else {
        url.path = std::string(tail);
    }
    return url;
}

}  // namespace engine
