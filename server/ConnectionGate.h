#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/ServerLimits.h"

namespace backend_server {

/// Stands between accepted connections and the request handlers. One thread
/// waits on every connection at once and collects each request whole (its
/// headers in time, its body in time, its size within bounds); only a whole
/// request takes a worker. So clients that send slowly or not at all cost a
/// buffer, never a worker, and the others, a health check included, are
/// answered meanwhile. Connections are bounded per peer and in all; a
/// refused one gets a short answer and is closed.
class ConnectionGate final {
public:
    using Clock = std::chrono::steady_clock;
    /// Handles one whole request on the stream; false or `closed` ends the connection.
    using Serve = std::function<bool(httplib::Stream& stream, bool lastRequest, bool& closed)>;

    /// What the gate turned away since it started, for the log and the tests.
    struct Counters {
        std::atomic<long> refusedConnections{0};  // over a peer's or the total bound
        std::atomic<long> slowRequests{0};        // headers or body not in time
        std::atomic<long> oversizeRequests{0};    // headers or body past their bound
    };

    ConnectionGate(const ServerLimits& limits, std::size_t maxBodyBytes, Serve serve);
    ~ConnectionGate();
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;

    /// Takes an accepted socket (from any thread); the gate closes it in the end.
    void Admit(int fd);
    /// Closes every connection and waits for the requests being handled.
    void Stop();
    const Counters& Seen() const { return counters_; }

private:
    struct Connection {
        int fd = -1;
        std::string peer;
        int port = -1;
        std::string in;         // bytes read and not yet used by a request
        std::size_t need = 0;   // the whole request's length once its headers are read; 0 = not yet
        bool started = false;   // a request's first byte has come
        bool draining = false;  // refused: what the client still sends is read and dropped
        Clock::time_point deadline;
        int served = 0;
    };
    enum class Check { Incomplete, Complete, Closed };

    void Loop();
    void TakeIncoming();
    void Watch(std::unique_ptr<Connection> connection);
    void OnReadable(int fd);
    Check Examine(Connection& connection);
    void Refuse(Connection& connection, int status, const char* reason, const char* message);
    bool Drain(Connection& connection);
    void SweepDeadlines();
    void Dispatch(int fd);
    void Handle(std::unique_ptr<Connection> connection);
    void Return(std::unique_ptr<Connection> connection);
    void Close(std::unique_ptr<Connection> connection);
    void Wake();

    ServerLimits limits_;
    std::size_t maxBodyBytes_;
    Serve serve_;
    Counters counters_;
    int epoll_ = -1;
    int wake_ = -1;
    std::atomic<bool> stopping_{false};

    std::mutex mutex_;  // guards the three below
    std::vector<std::unique_ptr<Connection>> incoming_;
    std::map<std::string, int> perPeer_;
    int open_ = 0;

    std::unordered_map<int, std::unique_ptr<Connection>> waiting_;  // the gate's thread only
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread loop_;
};

}  // namespace backend_server
