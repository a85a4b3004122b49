#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Lights the shop's free pack and its free button; the tutorial's tap takes
/// the pack; the shop stays open.
class TutorialShopFreeButtonFinder final : public engine::Behaviour, public TutorialPart {
public:
    TutorialEvent onAssignPackFreeButtonTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignPackTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignButtonClickActionAction{TutorialValueKind::Action};

    void SetFreeButton();
    void OnFreeButtonClick();

    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialShopFreeButtonFinder>(*this);
    }
};

}  // namespace game
