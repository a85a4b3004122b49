#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace game {

/// One batch of the cloud upload queue: record key to record text, at most
/// kMaxKeys keys, sent as one update. A plain value held by BackendManager's
/// queue.
class ServerSaveQueueConfig final {
public:
    static constexpr std::size_t kMaxKeys = 8;

    std::map<std::string, std::string> data;

    bool CanAddInQueue() const { return data.size() < kMaxKeys; }
    bool IsContainKey(const std::string& key) const { return data.contains(key); }
    /// Replaces the value of a present key or adds an absent one; an empty
    /// key or value is logged and not stored.
    void UpdateValue(const std::string& key, const std::string& value);
};

}  // namespace game
