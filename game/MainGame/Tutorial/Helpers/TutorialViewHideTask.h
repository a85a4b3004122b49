#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// A wait step's outside action: the step goes on once the new source's
/// discovery popup has finished closing.
class TutorialViewHideTask final : public engine::Behaviour, public TutorialPart {
public:
    void WaitRegisterForHideView(std::function<void()> callback);

    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialViewHideTask>(*this);
    }
};

}  // namespace game
