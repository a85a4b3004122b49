#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/Records/TutorialPlayerData.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

class BaseTutorialStep;

/// One authored tutorial: its steps in order, run one after the other from
/// the saved step, and how many runs complete it. Registers itself with the
/// TutorialManager once, from its first active frame; a disabled tutorial
/// leaves the list (its record stays). Built from content by TutorialBuilder.
class Tutorial final : public engine::Behaviour {
public:
    TutorialType type = TutorialType::None;
    int repeatTime = 1;                                         // runs that complete it; 0 or 1: one
    std::vector<engine::Weak<BaseTutorialStep>> tutorialSteps;  // not empty; set by the builder
    std::function<void()> endAction;                            // releases the activation's back-key lock
    std::shared_ptr<TutorialPlayerData> _tutorialPlayerData;    // the manager's record of this type

    void StartTutorial();
    void StartNextStep();
    /// A step's end: the next step, or the end of the run.
    void ResponseToCompleteStep();
    /// The forceful stop: ends the current step without its callback; back to step 0.
    void SetTutorialToComplete();
    void StartTutorialForcefully();
    bool IsTutorialCompleted() const;
    TutorialPlayerData* GetPlayerData() const { return _tutorialPlayerData.get(); }
    void SetStateToComplete();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Tutorial>(*this); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Register();
    bool registered_ = false;
};

}  // namespace game
