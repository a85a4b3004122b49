#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

/// Finds the order card to serve: the first whose serve button shows, handing
/// on the card and its serve; or the first card with its help card's opening.
class TutorialOrderCompleteButtonFinder final : public engine::Behaviour, public TutorialPart {
public:
    HelpCardType helpcardType = HelpCardType::None;
    TutorialEvent onAssignTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignButtonClickActionAction{TutorialValueKind::Action};

    void SetGoButton();
    void SetOrderItemButton();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialOrderCompleteButtonFinder>(*this);
    }
};

}  // namespace game
