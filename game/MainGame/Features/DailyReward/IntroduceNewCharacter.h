#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The notice that a new calendar brings a new character to dress, with an
/// OK button. Built beside the calendar view and registered with it; no flow
/// of the game opens it yet. Lives as long as the calendar view.
class IntroduceNewCharacter final : public BaseView {
public:
    void OnCLickedOkButton() { HideView(); }

    static IntroduceNewCharacter& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<IntroduceNewCharacter>(*this);
    }
};

}  // namespace game
