#pragma once
#include <memory>

#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Gives a tap on the dim background something to do: its RegisterAction
/// event. One in the game; a second copy removes itself.
class BackgroundTapActionHandler final : public Manager<BackgroundTapActionHandler>, public TutorialPart {
public:
    TutorialEvent RegisterAction;

    void RegisterBackgroundAction();
    void DeregisterBackgroundAction();

    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override {
        return name == "RegisterAction" ? &RegisterAction : nullptr;
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BackgroundTapActionHandler>(*this);
    }
};

}  // namespace game
