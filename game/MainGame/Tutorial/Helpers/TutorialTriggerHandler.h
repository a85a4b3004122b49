#pragma once
#include <memory>

#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Tutorial/TutorialPart.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

/// Starts a tutorial from content, after a wait: a step's end can start the
/// next tutorial. One in the game; a second copy removes itself.
class TutorialTriggerHandler final : public Manager<TutorialTriggerHandler>, public TutorialPart {
public:
    TutorialType _tutorialType = TutorialType::None;
    float _waitForTrigger = 0.0f;  // seconds

    void TriggerTutorialByType();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialTriggerHandler>(*this);
    }
};

}  // namespace game
