#pragma once
#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine {

/// One HTTP request as the game asks for it; copied into the client on Send.
struct HttpRequest {
    std::string method = "GET";  // "GET", "HEAD" or "POST"
    std::string url;             // http:// or https://, with an optional port, path and query
    double timeoutSeconds = 10;  // whole request, connect to last byte; <= 0 means no limit of ours
    HttpHeaders headers;         // sent as given
    std::string body;            // POST only: sent as it stands
    std::string contentType = "application/json";  // POST only: the body's type
};

}  // namespace engine
