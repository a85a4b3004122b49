#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/Records/TutorialPlayerData.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

class Tutorial;

/// Starts the tutorials by type and keeps their saved progress. Each
/// tutorial registers itself here once its object is active; the records
/// are one list saved under "TUTORIAL_DATA_KEY". One activation at a time:
/// while the tutorial stage's dim background shows, further requests are
/// dropped; one asked for while a queued popup is open waits for the queue
/// to empty. Switched off (isTutorialActive false), nothing starts and every
/// tutorial reads completed. One manager in the start-up scene for the run.
class TutorialManager final : public Manager<TutorialManager> {
public:
    std::string _tutorialDefaultPlayerData =
        "[]";                      // the list a new player starts with; set by the scene builder
    bool isTutorialActive = true;  // the master switch; set by the scene builder
    std::vector<engine::Weak<Tutorial>> _tutorials;  // registered in this run, in order
    std::vector<std::shared_ptr<TutorialPlayerData>> _tutorialPlayerDataList;

    void ActivateTutorial(TutorialType type);
    /// An invisible input blocker at once, the tutorial after the wait (when nothing else runs then).
    void WaitAndActiveTutorial(TutorialType type, float seconds);
    /// Runs the tutorial even when completed; the back key is left alone.
    void ActiveTutorialForceFully(TutorialType type);
    /// Ends the running step of the first unfinished tutorial of the type; it starts over next time.
    void StopTutorialForcefully(TutorialType type);

    bool IsAnyTutorialActive() const;  // the dim background shows
    TutorialState GetTutorialState(TutorialType type) const;
    bool IsTutorialRunning(TutorialType type) const;
    /// Started in this run and not yet ended (a saved Running state alone is not enough).
    bool IsTutorialUnderWay(TutorialType type) const;
    /// True when completed, and always while the master switch is off.
    bool IsTutorialCompleted(TutorialType type) const;
    /// Switched on, registered or saved, and not completed: a starter that
    /// prepares a screen for the tutorial (a free button) does so only then.
    bool IsTutorialPending(TutorialType type) const {
        return !IsTutorialCompleted(type) && GetTutorialPlayerData(type) != nullptr;
    }
    /// Every record of the type takes the state; then the list is saved.
    void SetTutorialState(TutorialType type, TutorialState state);

    /// The registered tutorial of the type; none (logged) when there is none.
    Tutorial* GetTutorialByType(TutorialType type) const;
    void AddTutorialToList(Tutorial& tutorial);
    void RemoveTutorialFromList(Tutorial& tutorial);
    std::shared_ptr<TutorialPlayerData> GetTutorialPlayerData(TutorialType type) const;
    void AddTutorialPlayerData(std::shared_ptr<TutorialPlayerData> data);
    void SaveData() const;

protected:
    void Awake() override;

private:
    Tutorial* FirstRegistered(TutorialType type) const;
    bool AnyActivationHeld() const;  // a started run still holds its back-key lock
    void LoadData();
    engine::Routine WaitAndActivate(TutorialType type, float seconds, bool ownsBlocker);
    static bool PopupOpen();  // a popup of the one-at-a-time queue is open or waiting
    void WaitForPopups(TutorialType type);
    engine::Routine StartAfterPopups();

    std::vector<TutorialType> waitingForPopups_;  // asked for under a popup, in order
    engine::RoutineHandle popupWait_;
};

}  // namespace game
