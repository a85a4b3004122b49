#pragma once
#include "engine/core/GameObject.h"

namespace game {

/// Puts the remote-configuration records whose features read a data asset of
/// their own, or keep the record for their feature to look up, on the
/// persistent records' object, each copying record with a fresh asset of its
/// feature (the feature takes it from the record). The update, bubble,
/// collectable and energy records are added by the start-up scene, which
/// holds what they write into. Stateless.
class RemoteConfigSet final {
public:
    /// The eighteen records of kept or copied texts, in a fixed order.
    static void AddFeatureRecords(engine::GameObject& records);
};

}  // namespace game
