#pragma once
#include <functional>
#include <memory>

#include "engine/net/HttpDownload.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Sends HTTP requests and answers each one later on the main thread.
/// Implementations: NetHttpClient (the network) and FakeHttpClient (tests).
/// Reached through Http::Current() by the game.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Never throws and never answers inside the call: onDone runs exactly once,
    /// from MainThread::RunPending, unless the client is destroyed first (then never).
    virtual void Send(HttpRequest request, HttpCallback onDone) = 0;

    /// Streams a GET into a file. The same promise as Send: onDone runs exactly
    /// once, on the main thread, never inside the call. The handle shows the
    /// bytes so far and cancels.
    virtual std::shared_ptr<HttpDownload> Download(HttpDownloadRequest request,
                                                   HttpDownloadCallback onDone) = 0;
};

}  // namespace engine
