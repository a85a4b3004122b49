/*
 * Limits how often each key may act, with tokens that are refilled lazily: no timer runs, and
 * Refilled works out the gain from the time since the bucket was last touched. Take, Wait and
 * Charge hold the mutex throughout, since the reference they get points into the shared map.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace backend_server {

// A burst under 1 could never hold a whole token, and the rate's floor keeps the division in
// WaitFor finite.
RateLimiter::RateLimiter(double burst, double perSecond)
    : burst_(std::max(1.0, burst)), perSecond_(std::max(1e-6, perSecond)) {}

RateLimiter::Bucket& RateLimiter::Refilled(const std::string& key, Clock::time_point now) {
    auto found = buckets_.find(key);
    if (found == buckets_.end()) {
        // Forgetting a full bucket loses nothing, as a new key starts with a full one anyway.
        if (buckets_.size() >= kMaxKeys) Forget(now);
        if (buckets_.size() >= kMaxKeys) buckets_.erase(buckets_.begin());  // still full: any one goes
        found = buckets_.emplace(key, Bucket{burst_, now}).first;
    }
    Bucket& bucket = found->second;
    const double seconds = std::chrono::duration<double>(now - bucket.at).count();
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond_);
    bucket.at = now;
    return bucket;
}

double RateLimiter::WaitFor(const Bucket& bucket) const {
    // With 0.25 tokens at 0.5 per second, the wait is 0.75 / 0.5 = 1.5 seconds.
    return bucket.tokens >= 1.0 ? 0.0 : (1.0 - bucket.tokens) / perSecond_;
}

void RateLimiter::Forget(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) {
        const double seconds = std::chrono::duration<double>(now - entry.second.at).count();
        return entry.second.tokens + seconds * perSecond_ >= burst_;
    });
}

double RateLimiter::Take(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    Bucket& bucket = Refilled(key, Clock::now());
    const double wait = WaitFor(bucket);
    if (wait == 0.0) bucket.tokens -= 1.0;
    return wait;
}

double RateLimiter::Wait(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    return WaitFor(Refilled(key, Clock::now()));
}

void RateLimiter::Charge(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    Bucket& bucket = Refilled(key, Clock::now());
    bucket.tokens = std::max(0.0, bucket.tokens - 1.0);
}

}  // namespace backend_server
