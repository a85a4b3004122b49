#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Lets a button take presses or not while a step runs, and hands the button
/// on to be lit, its press as the tutorial's tap. The button is named by its
/// path in the scenes ("GameplayCanvas/HomePanel/PlayButton").
class TutorialButtonController final : public engine::Behaviour, public TutorialPart {
public:
    std::string button;
    bool canInteract = false;
    TutorialEvent onAssignTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignButtonClickAction{TutorialValueKind::Action};

    void SetButtonInteraction();
    /// Fires the button's object and its press (none for both when it is missing).
    void AssignButton();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialButtonController>(*this);
    }
};

}  // namespace game
