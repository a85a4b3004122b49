#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// The free button a tutorial hands the player, with its object and its
/// press: on the board's info bar, the price button relabelled "Free" that
/// runs the bar's tutorial free action (a rest or a lock ended at no cost);
/// on the energy popup, which it opens, the ad offer that grants the
/// tutorial's free energy. None when there is nothing free to give.
class TutorialFreeButtonFinder final : public engine::Behaviour, public TutorialPart {
public:
    static constexpr const char* kFreeLabel = "Free";

    TutorialEvent onAssignTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignButtonClickActionAction{TutorialValueKind::Action};

    void SetInfoBarFreeButton();
    void SetEnergyFreeButton();

    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override {
        if (name == "onAssignTransform") return &onAssignTransform;
        if (name == "onAssignButtonClickActionAction") return &onAssignButtonClickActionAction;
        return nullptr;
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialFreeButtonFinder>(*this);
    }

private:
    void AssignNone();
};

}  // namespace game
