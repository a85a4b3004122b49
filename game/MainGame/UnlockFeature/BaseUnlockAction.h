#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// What a feature gate does when it finds its feature unlocked: a component
/// beside (or under) the gate, which holds it through a Weak.
class BaseUnlockAction : public engine::Behaviour {
public:
    /// featureType is the name of the gate's kind, such as "STORAGE".
    virtual void ExecuteAction(const std::string& featureType) = 0;
};

}  // namespace game
