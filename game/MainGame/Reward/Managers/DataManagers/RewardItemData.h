#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/json/Json.h"

namespace game {

/// One wallet amount and the listeners of its changes, called with (old
/// amount, new amount). Saved as {"value": n}; the listeners live in memory
/// only and are called on a snapshot, so a listener that removes itself never
/// makes another one miss the change. Owned by its handler's dictionary.
class RewardItemData final {
public:
    std::int32_t value = 0;
    engine::Event<int, int> actions;

    RewardItemData() = default;
    explicit RewardItemData(std::int32_t amount) : value(amount) {}
};

inline void to_json(engine::json::Value& json, const RewardItemData& data) {
    json = engine::json::Value::object();
    json["value"] = data.value;
}

}  // namespace game
