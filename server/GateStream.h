#pragma once
#include <httplib.h>

#include <chrono>
#include <string>

namespace backend_server {

/// One request's bytes for the HTTP layer: first what the gate has already
/// read into `buffer`, then (rarely) the socket itself, never past the
/// request's deadline. Answers go straight to the socket, each write bounded
/// by the write timeout.
class GateStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    GateStream(int fd, const std::string& buffer, Clock::time_point readDeadline, double writeSeconds,
               std::string peerIp, int peerPort);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return fd_; }

    /// How many bytes of the buffer the request used; the rest belongs to the next one.
    std::size_t Consumed() const { return position_; }

private:
    bool WaitFor(short events, int milliseconds) const;
    int MillisecondsLeft() const;

    int fd_;
    const std::string& buffer_;
    std::size_t position_ = 0;
    Clock::time_point readDeadline_;
    int writeMilliseconds_;
    std::string peerIp_;
    int peerPort_;
};

}  // namespace backend_server
