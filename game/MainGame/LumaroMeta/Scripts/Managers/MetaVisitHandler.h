#pragma once
#include <memory>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The singleton of a visit to another scenario from the episode list. It has
/// no behaviour of its own yet: the visit itself goes through LumaroManager.
/// One on the story manager's object for the whole game.
class MetaVisitHandler final : public Manager<MetaVisitHandler> {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MetaVisitHandler>(*this);
    }
};

}  // namespace game
