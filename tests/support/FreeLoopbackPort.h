#pragma once
// A TCP port on 127.0.0.1 that nothing listens on: bound, read and closed
// again at once, so a request to it is refused until a test's server takes it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

inline int FreeLoopbackPort() {
    int socketId = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socketId < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(socketId);
    return port;
}

}  // namespace testing_support
