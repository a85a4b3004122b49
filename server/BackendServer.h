#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "engine/services/BackendStore.h"
#include "server/RateLimiter.h"
#include "server/ServerLimits.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace backend_server {

class ConnectionGate;
class GatedHttpServer;

/// The backend's HTTP face: JSON routes over one BackendStore. Each request's
/// size is checked before it is read and its body before it is used; a data
/// update needs a live session ticket. A bad request gets an error answer,
/// never a crash. The log names the route and the status only: never a body,
/// a header, a code, a secret or a ticket. Plain HTTP: put a TLS proxy in
/// front to serve beyond the machine. Connections pass a ConnectionGate;
/// logins, sign-in codes and new accounts are rate limited per address and
/// per account and answered 429 with a Retry-After when over.
class BackendServer final {
public:
    BackendServer(const std::string& dbFile, const std::string& titleId, const ServerLimits& limits = {},
                  int hashRounds = engine::Secrets::kHashRounds);
    ~BackendServer();

    bool IsReady() const { return store_.IsOpen(); }
    bool SetTitleData(const std::map<std::string, std::string>& titleData);

    /// Binds the address; port 0 picks a free one. Returns the port, or -1.
    int Bind(const std::string& address, int port);
    /// Serves until Stop (from another thread).
    bool Listen();
    void Stop();

private:
    using Handler = void (BackendServer::*)(const httplib::Request&, httplib::Response&);
    void Route(const char* path, Handler handler);
    void LoginPlatform(const httplib::Request& request, httplib::Response& response);
    void LoginCustom(const httplib::Request& request, httplib::Response& response);
    void UpdateData(const httplib::Request& request, httplib::Response& response);
    void GetData(const httplib::Request& request, httplib::Response& response);
    void RegisterPlatform(const httplib::Request& request, httplib::Response& response);
    void PlatformCode(const httplib::Request& request, httplib::Response& response);

    ServerLimits limits_;
    engine::BackendStore store_;  // thread-safe; hashes secrets outside its lock
    RateLimiter loginsPerPeer_;
    RateLimiter accountsPerPeer_;
    RateLimiter failuresPerAccount_;
    std::atomic<int> hashing_{0};  // requests hashing a secret now
    std::unique_ptr<GatedHttpServer> http_;
    std::unique_ptr<ConnectionGate> gate_;
};

}  // namespace backend_server
