/*
 * Turns a socket's address into text and a port number. Both public functions go through AddressOf
 * and differ only in the system call they pass it, getpeername or getsockname, which share one
 * signature.
 */
#include "server/SocketAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace backend_server {
namespace {

using Lookup = int (*)(int, sockaddr*, socklen_t*);

void AddressOf(Lookup lookup, int fd, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = -1;
    // The outputs are already reset, so a failed lookup leaves "" and -1, as does a family other
    // than IPv4 and IPv6.
    if (lookup(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        // Ports are stored in network byte order, hence ntohs.
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

}  // namespace

void PeerAddressOf(int fd, std::string& ip, int& port) {
    AddressOf(&::getpeername, fd, ip, port);
}

void LocalAddressOf(int fd, std::string& ip, int& port) {
    AddressOf(&::getsockname, fd, ip, port);
}

}  // namespace backend_server
