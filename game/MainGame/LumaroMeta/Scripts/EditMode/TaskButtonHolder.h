#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace game {

/// The parent of one environment's world edit buttons: shown while the
/// player is in edit mode in that environment. On the holder object of each
/// environment of the story world.
class TaskButtonHolder final : public engine::Behaviour {
public:
    void ShowHolder() { gameObject().SetActive(true); }
    void HideHolder() { gameObject().SetActive(false); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TaskButtonHolder>(*this);
    }
};

}  // namespace game
