/*
 * Drives one tutorial through its steps and keeps its place in the shared _tutorialPlayerData
 * record. A start call marks the record Running, and StartNextStep launches the step at
 * lastRunningStep. The end of that step comes back through ResponseToCompleteStep, which advances
 * the index and launches the next step or closes the run. The record has to be set from outside
 * before a start; while it is null, the calls that work on it have no effect.
 */
#include "game/MainGame/Tutorial/Tutorial.h"

#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/Tutorial/BaseTutorialStep.h"
#include "game/MainGame/Tutorial/TutorialManager.h"

namespace game {

void Tutorial::Start() {
    StartCoroutine(Register());
}

engine::Routine Tutorial::Register() {
    // The manager may come to life after this object, so it is looked for once a frame until it
    // exists.
    while (TutorialManager::Instance() == nullptr)
        co_await engine::NextFrame();
    if (TutorialManager* tutorials = TutorialManager::Instance()) {
        tutorials->AddTutorialToList(*this);
        registered_ = true;
    }
}

void Tutorial::OnDisable() {
    if (!registered_) return;
    if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->RemoveTutorialFromList(*this);
}

void Tutorial::StartTutorial() {
    if (_tutorialPlayerData == nullptr) return;
    if (_tutorialPlayerData->state == TutorialState::Completed) {
        // Emptying endAction before calling it lets it run at most once, even if the call leads
        // back here.
        if (std::function<void()> release = std::exchange(endAction, nullptr)) release();
        return;
    }
    _tutorialPlayerData->state = TutorialState::Running;
    StartNextStep();
}

// Unlike StartTutorial, this also runs a tutorial whose record is already Completed.
void Tutorial::StartTutorialForcefully() {
    if (_tutorialPlayerData == nullptr) return;
    _tutorialPlayerData->state = TutorialState::Running;
    StartNextStep();
}

void Tutorial::StartNextStep() {
    if (_tutorialPlayerData == nullptr || tutorialSteps.empty()) return;
    int& index = _tutorialPlayerData->lastRunningStep;
    // With 4 steps the valid indexes are 0 to 3, so a saved 5 goes back to 0.
    if (index < 0 || index >= static_cast<int>(tutorialSteps.size())) {
        // The content has fewer steps than when this was saved: the run starts over.
        engine::Log::Warning(std::string("Tutorial ") + TutorialTypeName(type) + ": saved step " +
                             std::to_string(index) + " is past its " + std::to_string(tutorialSteps.size()) +
                             " steps; starting over at the first");
        index = 0;
    }
    BaseTutorialStep* step = tutorialSteps[static_cast<size_t>(index)].Get();
    if (step == nullptr) return;
    step->StartStep([weak = engine::Weak<Tutorial>(this)] {
        if (Tutorial* tutorial = weak.Get()) tutorial->ResponseToCompleteStep();
    });
}

void Tutorial::ResponseToCompleteStep() {
    if (_tutorialPlayerData == nullptr) return;
    TutorialPlayerData& record = *_tutorialPlayerData;
    record.lastRunningStep += 1;
    if (record.lastRunningStep < static_cast<int>(tutorialSteps.size())) {
        StartNextStep();
        return;
    }
    if (std::function<void()> release = std::exchange(endAction, nullptr)) release();
    // With repeatTime 3, the first run finds repeatedTime 0, and 1 < 3 gives NotComplete. The
    // third finds 2, and 3 < 3 fails, which gives Completed. A repeatTime of 0 or 1 completes on
    // the first run.
    if (record.repeatedTime + 1 < repeatTime) {
        record.state = TutorialState::NotComplete;
    } else {
        record.state = TutorialState::Completed;
        engine::Log::Info(std::string("<color=red> TutorialCompleted => ") + TutorialTypeName(type) + "\n" +
                          engine::json::Write(record) + "</color>");
    }
    record.repeatedTime += 1;
    record.lastRunningStep = 0;
}

// Despite the name, state, repeatedTime and endAction stay as they are; the current step is ended
// and the index returns to 0.
void Tutorial::SetTutorialToComplete() {
    if (_tutorialPlayerData == nullptr) return;
    int index = _tutorialPlayerData->lastRunningStep;
    if (index >= 0 && index < static_cast<int>(tutorialSteps.size())) {
        if (BaseTutorialStep* step = tutorialSteps[static_cast<size_t>(index)].Get())
            step->CompleteFourceFully();
    }
    _tutorialPlayerData->lastRunningStep = 0;
}

bool Tutorial::IsTutorialCompleted() const {
    return _tutorialPlayerData != nullptr && _tutorialPlayerData->state == TutorialState::Completed;
}

// Marks the record without touching the current step or its index, and asks the manager to save at
// once.
void Tutorial::SetStateToComplete() {
    if (_tutorialPlayerData == nullptr) return;
    _tutorialPlayerData->state = TutorialState::Completed;
    engine::Log::Info(std::string("<color=red>") + TutorialTypeName(type) + " [" +
                      std::to_string(static_cast<int>(_tutorialPlayerData->state)) + "]</color>");
    if (TutorialManager* tutorials = TutorialManager::Instance()) tutorials->SaveData();
}

}  // namespace game
