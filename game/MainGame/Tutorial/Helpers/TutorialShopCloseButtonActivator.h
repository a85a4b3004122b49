#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Shows or hides the shop's close button, so that a shop step is left only
/// the taught way.
class TutorialShopCloseButtonActivator final : public engine::Behaviour, public TutorialPart {
public:
    bool isCloseButtonActive = false;

    void SetCloseButton();

    void ReadFields(const TutorialFields& fields) override {
        isCloseButtonActive = fields.Get("isCloseButtonActive", isCloseButtonActive);
    }
    TutorialOperations Operations() override {
        return {{"SetCloseButton",
                 {TutorialValueKind::None, [this](const TutorialValue&) { SetCloseButton(); }}}};
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialShopCloseButtonActivator>(*this);
    }
};

}  // namespace game
