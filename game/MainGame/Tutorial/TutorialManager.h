#pragma once
#include <map>

#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

/// Starts and answers for the tutorials. For now it holds each tutorial's
/// state in memory only and starts nothing on screen; the tutorial steps,
/// their saved records and the back-key block come with the tutorials.
/// Switched off, every tutorial reads completed and none can start. One
/// manager in the start-up scene for the run.
class TutorialManager final : public Manager<TutorialManager> {
public:
    bool isTutorialOn = false;  // the tutorial switch; set by the scene builder

    /// When tutorials are on and none is running, marks that one running.
    void ActivateTutorial(TutorialType type);
    bool IsTutorialRunning(TutorialType type) const;
    /// True when completed, and always while tutorials are off.
    bool IsTutorialCompleted(TutorialType type) const;
    void SetTutorialState(TutorialType type, TutorialState state);
    TutorialState GetTutorialState(TutorialType type) const;

private:
    std::map<TutorialType, TutorialState> states_;
};

}  // namespace game
