#include "server/GatedHttpServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include "server/ConnectionGate.h"

namespace backend_server {
namespace {

/// Runs the accept loop's hand-over where it is raised: giving a socket to
/// the gate never waits, so no thread of its own is needed.
class RunAtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

}  // namespace

GatedHttpServer::GatedHttpServer() {
    new_task_queue = [] { return new RunAtOnce; };
}

void GatedHttpServer::WidenBacklog() {
    ::listen(svr_sock_, SOMAXCONN);  // listening again only changes the backlog
}

bool GatedHttpServer::ServeRequest(httplib::Stream& stream, bool lastRequest, bool& closed) {
    return process_request(stream, lastRequest, closed, nullptr);
}

bool GatedHttpServer::process_and_close_socket(socket_t sock) {
    if (gate_ == nullptr) {
        ::close(sock);
        return false;
    }
    gate_->Admit(sock);
    return true;
}

}  // namespace backend_server
