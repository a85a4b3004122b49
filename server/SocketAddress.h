#pragma once
#include <string>

namespace backend_server {

/// The address and port at either end of a connected socket, as text;
/// "" and -1 when the socket has none.
void PeerAddressOf(int fd, std::string& ip, int& port);
void LocalAddressOf(int fd, std::string& ip, int& port);

}  // namespace backend_server
