#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace game {

/// The story's answer to the board being left: the catalog checks again
/// which scenarios are on the device (a download may have finished on the
/// board) and the story manager shows its scenario again. Sits on the story
/// manager's object; the start-up scene binds it to the board-exit event.
class MetaInteractor final : public engine::Behaviour {
public:
    void OnCoreGameplayExit();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MetaInteractor>(*this);
    }
};

}  // namespace game
