#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace game {

/// Marks an object of the story character's figure as a bone that item
/// effects can target; the object's name is the bone's name, unique within
/// the figure.
class CharacterItemBone final : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterItemBone>(*this);
    }
};

}  // namespace game
