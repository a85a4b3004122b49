#pragma once
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend_server {

/// A token bucket per key (an address, an account): `burst` at once, then
/// `perSecond` more as time goes by. Thread-safe. Keys whose bucket is full
/// again are forgotten once many are kept, so a flood of keys cannot grow it
/// without bound.
class RateLimiter final {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double burst, double perSecond);

    /// Takes one token: 0 when there was one, else the seconds until there is.
    double Take(const std::string& key);
    /// The seconds until a token is there (0: one is), taking nothing.
    double Wait(const std::string& key);
    /// Takes one token if there is one; an empty bucket stays empty.
    void Charge(const std::string& key);

    static constexpr std::size_t kMaxKeys = 100'000;

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point at;
    };
    Bucket& Refilled(const std::string& key, Clock::time_point now);
    double WaitFor(const Bucket& bucket) const;
    void Forget(Clock::time_point now);

    double burst_;
    double perSecond_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace backend_server
