#pragma once
#include <httplib.h>

namespace backend_server {

class ConnectionGate;

/// The HTTP server with its connections handed to a ConnectionGate: the
/// accept loop gives each socket to the gate at once, and the gate calls
/// ServeRequest for each whole request it has collected.
class GatedHttpServer final : public httplib::Server {
public:
    GatedHttpServer();

    void UseGate(ConnectionGate* gate) { gate_ = gate; }
    /// Lets many connections wait to be accepted (the library asks for 5), so a
    /// burst of players connecting at once is not made to retry a second later.
    /// Call after binding.
    void WidenBacklog();
    /// One request from the stream, answered on it.
    bool ServeRequest(httplib::Stream& stream, bool lastRequest, bool& closed);

private:
    bool process_and_close_socket(socket_t sock) override;

    ConnectionGate* gate_ = nullptr;
};

}  // namespace backend_server
