/*
 * Checks once a frame whether the home stands alone and runs the stored continuation when that has
 * held for the whole wait. Registering stops a watch still running before it starts another, so at
 * most one is at work and it uses the latest callback.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialHomeWait.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

void TutorialHomeWait::WaitRegisterForHomeAlone(std::function<void()> callback) {
    action = std::move(callback);
    watch_.Stop();
    watch_ = StartCoroutine(Watch());
}

// A missing home panel counts as not alone, while a missing stack or queue counts as empty.
bool TutorialHomeWait::IsHomeAlone() {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    if (home == nullptr || !home->IsActive() || !home->IsInputOn()) return false;
    StackHandler* stack = StackHandler::Instance();
    QueueHandler* queue = QueueHandler::Instance();
    return (stack == nullptr || stack->IsStackEmpty()) && (queue == nullptr || queue->QueueCount() == 0);
}

engine::Routine TutorialHomeWait::Watch() {
    float alone = 0.0f;
    // The time must be unbroken. With a wait of 0.5 and frames of 0.25 seconds, two good frames in
    // a row end the loop, but a bad one between them sets the count back to 0. With a wait of 0
    // and the home already alone, the body is skipped and no frame passes.
    while (alone < wait || !IsHomeAlone()) {
        co_await engine::NextFrame();
        alone = IsHomeAlone() ? alone + engine::Time::DeltaTime() : 0.0f;
    }
    // Cleared before the continuation runs: if that registers again, it does not stop the routine
    // it is called from, and its new handle is not wiped afterwards.
    watch_ = {};
    if (std::function<void()> next = std::exchange(action, nullptr)) next();
}

void TutorialHomeWait::ReadFields(const TutorialFields& fields) {
    wait = fields.Get("wait", wait);
    if (wait < 0.0f) fields.Fail("wait", "must be 0 or more");
}

TutorialOperations TutorialHomeWait::Operations() {
    return {
        {"WaitRegisterForHomeAlone", {TutorialValueKind::Action, [this](const TutorialValue& value) {
                                          const auto* callback = std::get_if<std::function<void()>>(&value);
                                          WaitRegisterForHomeAlone(callback == nullptr ? nullptr : *callback);
                                      }}}};
}

}  // namespace game
