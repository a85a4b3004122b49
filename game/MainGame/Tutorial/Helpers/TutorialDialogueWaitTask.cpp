/*
 * Hides the top bar and the home panel, plays a dialogue, and at its end shows them again, runs
 * the stored continuation and fires afterWait. Between start and end the continuation lives in
 * action, so a second registration before the end replaces the first.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialDialogueWaitTask.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TutorialDialogueWaitTask::WaitRegisterForDialogueComplete(std::function<void()> callback) {
    // Stored before the dialogue is asked for, because done runs within this same call when there
    // is no dialogue view.
    action = std::move(callback);
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->HideView();
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->HideView();
    if (!eventString.empty()) FTUEAnalyticsHandler::FTUEEvent(eventString);
    engine::Weak<TutorialDialogueWaitTask> weak(this);
    auto done = [weak] {
        if (TutorialDialogueWaitTask* task = weak.Get()) task->OnDialogueComplete();
    };
    if (DialogueView* view = GameplayUIManager::GetView<DialogueView>()) {
        view->SetView(dialogueTreeId, done);
    } else {
        engine::Log::Warning("TutorialDialogueWaitTask: no dialogue view; '" + dialogueTreeId +
                             "' not played");
        // A missing view counts as a dialogue already over: the panels come back and the waiting
        // step goes on instead of hanging.
        done();
    }
}

void TutorialDialogueWaitTask::OnDialogueComplete() {
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->ShowView();
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
    // The exchange empties action before the call, so a continuation that registers a new wait
    // keeps its own callback, and a repeated completion does not run the old one twice. afterWait
    // fires whether or not there was a continuation.
    if (std::function<void()> next = std::exchange(action, nullptr)) next();
    afterWait.Invoke();
}

void TutorialDialogueWaitTask::ReadFields(const TutorialFields& fields) {
    dialogueTreeId = fields.Get("dialogueTreeId", dialogueTreeId);
    eventString = fields.Get("eventString", eventString);
    if (dialogueTreeId.empty()) fields.Fail("dialogueTreeId", "is empty");
}

TutorialOperations TutorialDialogueWaitTask::Operations() {
    return {{"WaitRegisterForDialogueComplete",
             {TutorialValueKind::Action, [this](const TutorialValue& value) {
                  // get_if gives null when the value holds some other type; the dialogue then
                  // plays with no continuation.
                  const auto* callback = std::get_if<std::function<void()>>(&value);
                  WaitRegisterForDialogueComplete(callback == nullptr ? nullptr : *callback);
              }}}};
}

}  // namespace game
