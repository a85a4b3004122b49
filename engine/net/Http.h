#pragma once
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine {

/// The game's one way to the network. Holds the current client: a NetHttpClient
/// made on first use, or whatever a test installed with Use. Main thread only.
class Http final {
public:
    static std::shared_ptr<HttpClient> Current();
    static void Use(std::shared_ptr<HttpClient> client);  // nullptr: drop it; a new default on next use

    static void Send(HttpRequest request, HttpCallback onDone);
    static void Head(const std::string& url, double timeoutSeconds, HttpCallback onDone);
    static void Get(const std::string& url, double timeoutSeconds, HttpCallback onDone);
    /// Posts a JSON body with the extra headers given.
    static void PostJson(const std::string& url, std::string body, HttpHeaders headers, double timeoutSeconds,
                         HttpCallback onDone);
    static std::shared_ptr<HttpDownload> Download(HttpDownloadRequest request, HttpDownloadCallback onDone);
};

}  // namespace engine
