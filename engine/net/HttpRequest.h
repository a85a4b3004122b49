#pragma once
#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine {

/// One HTTP request as the game asks for it; copied into the client on Send.
struct HttpRequest {
    std::string method = "GET";  // "GET" or "HEAD"
    std::string url;             // http:// or https://, with an optional port, path and query
    double timeoutSeconds = 10;  // whole request, connect to last byte; <= 0 means no limit of ours
    HttpHeaders headers;         // sent as given
};

}  // namespace engine
