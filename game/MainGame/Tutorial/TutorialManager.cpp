/*
 * Starts tutorials on request and keeps their progress in step with the save. LoadData turns the
 * saved list into shared records, and a tutorial that registers is handed the record of its type,
 * so both sides change one object and SaveData writes the whole list. A normal start passes the
 * master switch, the dim background, the registration list and the popup queue in that order. The
 * endAction it leaves on the tutorial both marks the run as held and, when called, gives the back
 * key free.
 */
#include "game/MainGame/Tutorial/TutorialManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Tutorial/Tutorial.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

void TutorialManager::Awake() {
    Manager<TutorialManager>::Awake();
    // An instance that is not the registered one must neither load records nor report that loading
    // is done.
    if (!IsRegisteredInstance()) return;
    LoadData();
    OnLoadingDone();
}

// Has to run before tutorials register: clearing the list would cut a registered tutorial off from
// the record that gets saved, as it would still hold the old object.
void TutorialManager::LoadData() {
    _tutorialPlayerDataList.clear();
    std::optional<std::vector<TutorialPlayerData>> saved;
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saved = saves->GeTutorialPlayerData();
    // Nothing saved: the content's list, not written until something changes.
    std::vector<TutorialPlayerData> list =
        saved ? *saved
              : engine::json::ReadOr<std::vector<TutorialPlayerData>>(_tutorialDefaultPlayerData, {});
    for (const TutorialPlayerData& record : list)
        _tutorialPlayerDataList.push_back(std::make_shared<TutorialPlayerData>(record));
}

// Registration order decides between two tutorials of one type, and their progress is not looked
// at. Entries whose tutorial is gone are skipped.
Tutorial* TutorialManager::FirstRegistered(TutorialType type) const {
    for (const engine::Weak<Tutorial>& weak : _tutorials)
        if (Tutorial* tutorial = weak.Get(); tutorial != nullptr && tutorial->type == type) return tutorial;
    return nullptr;
}

bool TutorialManager::AnyActivationHeld() const {
    for (const engine::Weak<Tutorial>& weak : _tutorials)
        if (Tutorial* tutorial = weak.Get(); tutorial != nullptr && tutorial->endAction) return true;
    return false;
}

void TutorialManager::ActivateTutorial(TutorialType type) {
    if (!isTutorialActive || IsAnyTutorialActive()) return;  // dropped, not queued
    Tutorial* tutorial = FirstRegistered(type);
    if (tutorial == nullptr) return;
    // A lesson started under an open popup would light a hole into it and let its taps through
    // to the board below: it waits until the popup queue has emptied.
    if (PopupOpen() && !tutorial->endAction) {
        WaitForPopups(type);
        return;
    }
    // A run already under way (waiting in a step without the dim) keeps the one back-key lock it
    // holds: replacing its release would leave that lock held for good.
    if (!tutorial->endAction) {
        if (StackHandler* stack = StackHandler::Instance()) stack->BlockBackInteraction();
        // The flag lives inside the stored callback, so calling it a second time does not unblock
        // the back key again for a single block.
        tutorial->endAction = [released = false]() mutable {
            if (std::exchange(released, true)) return;
            if (StackHandler* stack = StackHandler::Instance()) stack->UnblockBackInteraction();
        };
    }
    tutorial->StartTutorial();
}

bool TutorialManager::PopupOpen() {
    QueueHandler* queue = QueueHandler::Instance();
    return queue != nullptr && queue->QueueCount() > 0;
}

void TutorialManager::WaitForPopups(TutorialType type) {
    // A type asked for twice under the same popup starts once. One routine serves the whole list,
    // so a type added while it waits is picked up by it.
    if (std::find(waitingForPopups_.begin(), waitingForPopups_.end(), type) == waitingForPopups_.end())
        waitingForPopups_.push_back(type);
    if (!popupWait_.Running()) popupWait_ = StartCoroutine(StartAfterPopups());
}

engine::Routine TutorialManager::StartAfterPopups() {
    // One quiet frame: a popup that closes may queue the next one as it goes.
    do {
        co_await engine::WaitWhile([] { return PopupOpen(); });
        co_await engine::NextFrame();
    } while (PopupOpen());
    // Handle and list are both emptied before the starts, because ActivateTutorial can find a
    // popup open again and come back to WaitForPopups. With the old handle still running, no new
    // wait would begin.
    popupWait_ = {};
    // The first that starts dims the screen; the others are dropped as any request during a run is.
    for (TutorialType type : std::exchange(waitingForPopups_, {}))
        ActivateTutorial(type);
}

void TutorialManager::WaitAndActiveTutorial(TutorialType type, float seconds) {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    // A background already shown belongs to a running step: it is left as it is.
    const bool ownsBlocker = stage != nullptr && !stage->IsBackgroundShown();
    if (ownsBlocker) stage->SetActivateBackGround(true, 0.0f, false);
    StartCoroutine(WaitAndActivate(type, seconds, ownsBlocker));
}

engine::Routine TutorialManager::WaitAndActivate(TutorialType type, float seconds, bool ownsBlocker) {
    co_await engine::WaitSeconds(seconds);
    // The blocker must come off before ActivateTutorial, which drops requests while the background
    // shows. A background that was there before the wait is not touched.
    if (ownsBlocker) {
        if (TutorialElementHandler* stage = TutorialElementHandler::Instance())
            stage->SetActivateBackGround(false, 0.0f, false);
    }
    // A run waiting in a step without the dim is not seen by IsAnyTutorialActive, so the held
    // endAction is checked as well.
    if (AnyActivationHeld()) {
        engine::Log::Warning(std::string("TutorialManager: ") + TutorialTypeName(type) +
                             " was asked for while another tutorial runs; the request is dropped");
        co_return;
    }
    ActivateTutorial(type);
}

// Neither waits for popups nor sets an endAction here, so there is no back-key lock for this start
// to release.
void TutorialManager::ActiveTutorialForceFully(TutorialType type) {
    if (!isTutorialActive || IsAnyTutorialActive()) return;
    if (Tutorial* tutorial = FirstRegistered(type)) tutorial->StartTutorialForcefully();
}

void TutorialManager::StopTutorialForcefully(TutorialType type) {
    Tutorial* found = nullptr;
    for (const engine::Weak<Tutorial>& weak : _tutorials) {
        Tutorial* tutorial = weak.Get();
        // Unlike FirstRegistered, this passes over completed tutorials: with two of one type and
        // the first completed, the second is taken.
        if (tutorial != nullptr && tutorial->type == type && !tutorial->IsTutorialCompleted()) {
            found = tutorial;
            break;
        }
    }
    if (found == nullptr) {
        engine::Log::Error(std::string("Tutorial state set Incomplete for ") + TutorialTypeName(type));
        return;
    }
    found->SetTutorialToComplete();
    // The endAction is emptied before it is called, so the run no longer counts as held while the
    // release executes. A run without one has nothing to release.
    if (std::function<void()> release = std::exchange(found->endAction, nullptr)) release();
    SaveData();
}

// Without a stage no background can show, so this answers false and starts are not held back.
bool TutorialManager::IsAnyTutorialActive() const {
    TutorialElementHandler* stage = TutorialElementHandler::Instance();
    return stage != nullptr && stage->IsBackgroundShown();
}

TutorialState TutorialManager::GetTutorialState(TutorialType type) const {
    std::shared_ptr<TutorialPlayerData> record = GetTutorialPlayerData(type);
    return record == nullptr ? TutorialState::NotComplete : record->state;
}

bool TutorialManager::IsTutorialRunning(TutorialType type) const {
    return GetTutorialState(type) == TutorialState::Running;
}

bool TutorialManager::IsTutorialUnderWay(TutorialType type) const {
    Tutorial* tutorial = FirstRegistered(type);
    return tutorial != nullptr && tutorial->endAction && IsTutorialRunning(type);
}

bool TutorialManager::IsTutorialCompleted(TutorialType type) const {
    return !isTutorialActive || GetTutorialState(type) == TutorialState::Completed;
}

// With no record of the type nothing changes, yet the list is still written.
void TutorialManager::SetTutorialState(TutorialType type, TutorialState state) {
    for (const std::shared_ptr<TutorialPlayerData>& record : _tutorialPlayerDataList)
        if (record->type == type) record->state = state;
    SaveData();
}

Tutorial* TutorialManager::GetTutorialByType(TutorialType type) const {
    Tutorial* tutorial = FirstRegistered(type);
    if (tutorial == nullptr) engine::Log::Error("Tutorial can not be Found.");
    return tutorial;
}

// Tutorials of one type share a single record, so completing one completes them all. A type met
// for the first time gets a default record, which is saved at once.
void TutorialManager::AddTutorialToList(Tutorial& tutorial) {
    _tutorials.emplace_back(&tutorial);
    std::shared_ptr<TutorialPlayerData> record = GetTutorialPlayerData(tutorial.type);
    if (record == nullptr) {
        record = std::make_shared<TutorialPlayerData>();
        record->type = tutorial.type;
        AddTutorialPlayerData(record);
    }
    tutorial._tutorialPlayerData = record;
}

// Only the registration goes; the record stays in the list, so progress outlives the tutorial
// object.
void TutorialManager::RemoveTutorialFromList(Tutorial& tutorial) {
    std::erase_if(_tutorials, [&](const engine::Weak<Tutorial>& weak) { return weak.Is(&tutorial); });
}

std::shared_ptr<TutorialPlayerData> TutorialManager::GetTutorialPlayerData(TutorialType type) const {
    for (const std::shared_ptr<TutorialPlayerData>& record : _tutorialPlayerDataList)
        if (record->type == type) return record;
    return nullptr;
}

// The pointer must not be null, since SaveData dereferences every entry. Duplicates are not
// checked: GetTutorialPlayerData returns the earlier record of a type.
void TutorialManager::AddTutorialPlayerData(std::shared_ptr<TutorialPlayerData> data) {
    _tutorialPlayerDataList.push_back(std::move(data));
    SaveData();
}

void TutorialManager::SaveData() const {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    // Without a saving manager, changes live only in memory.
    if (saves == nullptr) return;
    std::vector<TutorialPlayerData> list;
    for (const std::shared_ptr<TutorialPlayerData>& record : _tutorialPlayerDataList)
        list.push_back(*record);
    saves->SaveTutorialPlayerData(list);
}

}  // namespace game
