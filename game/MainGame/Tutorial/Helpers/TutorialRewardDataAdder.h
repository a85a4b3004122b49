#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Swaps a reward button for the tutorial's own and, when that is put away,
/// pays the amount the original button shows. Texts and the button are named
/// by their paths in the scenes.
class TutorialRewardDataAdder final : public engine::Behaviour, public TutorialPart {
public:
    std::string _originalRewardText;    // the shown amount
    std::string _tutorialRewardText;    // the tutorial button's label
    std::string _tutorialRewardButton;  // the tutorial button's object
    std::string _rewardDisplayString;
    std::string _rewardId;  // wallet id
    int _rewardCost = 0;    // read when the button is put away

    void ActiveTutorialButtonText();
    void DeactiveTutorialButton();

    /// A whole number, or 0 ("x25" is not one).
    static int ParseAmount(const std::string& shown);

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialRewardDataAdder>(*this);
    }
};

}  // namespace game
