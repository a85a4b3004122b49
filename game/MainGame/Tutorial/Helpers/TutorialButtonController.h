#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Lets a button take presses or not while a step runs. The button is named
/// by its path in the scenes ("GameplayCanvas/HomePanel/PlayButton").
class TutorialButtonController final : public engine::Behaviour, public TutorialPart {
public:
    std::string button;
    bool canInteract = false;

    void SetButtonInteraction();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override {
        return {{"SetButtonInteraction",
                 {TutorialValueKind::None, [this](const TutorialValue&) { SetButtonInteraction(); }}}};
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialButtonController>(*this);
    }
};

}  // namespace game
