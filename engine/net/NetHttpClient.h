#pragma once
#include <memory>
#include <thread>

#include "engine/net/HttpClient.h"

namespace engine {

/// Sends requests over the network, each on a worker thread of its own, and
/// posts every answer to the main thread. https checks the server's certificate
/// and host name against the system's trusted authorities.
///
/// A request's time-out covers the whole exchange: when it runs out the request
/// fails at once and its worker is cut off. Owned by whoever made it (normally
/// the Http facade); the destructor cuts off and joins every worker, and answers
/// still queued for the main thread are dropped.
class NetHttpClient final : public HttpClient {
public:
    NetHttpClient();
    ~NetHttpClient() override;
    NetHttpClient(const NetHttpClient&) = delete;
    NetHttpClient& operator=(const NetHttpClient&) = delete;

    void Send(HttpRequest request, HttpCallback onDone) override;  // any thread
    /// No whole-request limit: the request's stall time-out applies to the
    /// connection and to every wait for the next bytes. Cancel cuts it off
    /// within a twentieth of a second.
    std::shared_ptr<HttpDownload> Download(HttpDownloadRequest request, HttpDownloadCallback onDone) override;

    /// Requests of every NetHttpClient sent and not yet answered (answered:
    /// the answer is on its way to the main thread, or the request timed out).
    static int RequestsInFlight();

    struct State;  // shared with the workers; defined in the source

private:
    std::shared_ptr<State> state_;
    std::thread watchdog_;  // enforces time-outs and joins finished workers
};

}  // namespace engine
