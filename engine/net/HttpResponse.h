#pragma once
#include <string>

#include "engine/net/HttpHeaders.h"

namespace engine {

/// What came back for one request. A failure to reach the server leaves status 0;
/// an answer with an error status keeps its status, headers and body.
struct HttpResponse {
    bool ok = false;    // an answer arrived and its status is below 400 (redirects are followed)
    int status = 0;     // HTTP status; 0 when no answer arrived
    std::string error;  // why ok is false; empty when ok
    HttpHeaders headers;
    std::string body;  // empty for HEAD

    /// The header's value, or "" when the answer has no such header. Case does not matter.
    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }

    static HttpResponse Failure(std::string why) {
        HttpResponse response;
        response.error = std::move(why);
        return response;
    }
};

}  // namespace engine
