/*
 * Feeds one request to the HTTP library out of a buffer first and the socket after it, and sends
 * the answer straight to the socket. WaitFor does the polling for both directions: reads give it
 * what is left until a fixed deadline, writes give it the full write timeout afresh for each wait.
 */
#include "server/GateStream.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "server/SocketAddress.h"

namespace backend_server {

// The buffer is kept by reference, so it must outlive the stream. Seconds become whole
// milliseconds: 0.25 gives 250.
GateStream::GateStream(int fd, const std::string& buffer, Clock::time_point readDeadline, double writeSeconds,
                       std::string peerIp, int peerPort)
    : fd_(fd),
      buffer_(buffer),
      readDeadline_(readDeadline),
      writeMilliseconds_(static_cast<int>(writeSeconds * 1000)),
      peerIp_(std::move(peerIp)),
      peerPort_(peerPort) {}

bool GateStream::WaitFor(short events, int milliseconds) const {
    if (milliseconds <= 0) return false;
    pollfd entry{fd_, events, 0};
    for (;;) {
        int ready = ::poll(&entry, 1, milliseconds);
        if (ready < 0 && errno == EINTR) continue;
        // A hangup or socket error counts as ready too, so the next recv or send reports it
        // instead of the time running out.
        return ready > 0 && (entry.revents & (events | POLLHUP | POLLERR)) != 0;
    }
}

int GateStream::MillisecondsLeft() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(readDeadline_ - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

bool GateStream::is_readable() const {
    return position_ < buffer_.size() || WaitFor(POLLIN, MillisecondsLeft());
}

bool GateStream::is_writable() const {
    return WaitFor(POLLOUT, writeMilliseconds_);
}

ssize_t GateStream::read(char* ptr, size_t size) {
    // Buffered bytes come back alone, even when fewer than asked for: with 10 left and 64 wanted,
    // this returns 10 and the next call goes to the socket.
    if (position_ < buffer_.size()) {
        const std::size_t count = std::min(size, buffer_.size() - position_);
        std::memcpy(ptr, buffer_.data() + position_, count);
        position_ += count;
        return static_cast<ssize_t>(count);
    }
    for (;;) {
        ssize_t got = ::recv(fd_, ptr, size, 0);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        if (!WaitFor(POLLIN, MillisecondsLeft())) return -1;  // past the request's deadline
    }
}

ssize_t GateStream::write(const char* ptr, size_t size) {
    std::size_t sent = 0;
    while (sent < size) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
        // SIGPIPE.
        ssize_t put = ::send(fd_, ptr + sent, size - sent, MSG_NOSIGNAL);
        if (put > 0) {
            sent += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) continue;
        if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(POLLOUT, writeMilliseconds_))
            continue;
        return -1;
    }
    return static_cast<ssize_t>(sent);
}

void GateStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = peerIp_;
    port = peerPort_;
}

void GateStream::get_local_ip_and_port(std::string& ip, int& port) const {
    LocalAddressOf(fd_, ip, port);
}

}  // namespace backend_server
