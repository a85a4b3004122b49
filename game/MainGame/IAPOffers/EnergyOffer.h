#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace game {

/// The energy offer's view: offers energy at a price when the player runs
/// low. Sits on the offer popup's object for the whole run, unless its
/// remote record switches the offer off, which removes this component at
/// start-up so the offer can no longer be shown. The offers' issue builds
/// the view itself.
class EnergyOffer final : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EnergyOffer>(*this); }
};

}  // namespace game
