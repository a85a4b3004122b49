#pragma once

namespace game {

/// The payload of one action on the bus: its amount. Raisers with more to say
/// derive from it; listeners that need the extra cast to the derived type.
struct BaseTaskTriggerData {
    virtual ~BaseTaskTriggerData() = default;
    int value = 1;
};

}  // namespace game
