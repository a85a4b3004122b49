/*
 * Activation and coin changes both lead to one evaluation, which works out lit_ afresh and
 * switches the three decorations to match. Decorate builds those decorations and stores weak
 * references to them, so evaluation skips a part that is gone. A press does not look at lit_: it
 * asks the task handler anew what is pending, so an unlit button still opens the popup for a task
 * the player cannot pay yet.
 */
#include "game/MainGame/LumaroMeta/Scripts/MetaTaskButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/Curves/AlphaWithCurve.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoiceButton.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskExecutor.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// The callback holds a weak reference, so a coin change that arrives after the button is gone does
// nothing. Registering only covers later changes, hence the direct evaluation at the end, which
// sets the look for the coins already held.
void MetaTaskButton::OnActivate() {
    engine::Weak<MetaTaskButton> self(this);
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
        counters->RegisterOnRewardChangeAction(CurrencyConstants::COIN, this, [self](int) {
            // The number handed to the callback is ignored. The wallet is read again, so both
            // routes judge by the same source.
            if (MetaTaskButton* button = self.Get()) button->EvaluateWithWallet();
        });
    EvaluateWithWallet();
}

void MetaTaskButton::OnDeactivate() {
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
        counters->DeregisterOnRewardChangeAction(CurrencyConstants::COIN, this);
}

// The counter knows this button by its address, so the entry has to go before the object does.
// After a normal deactivation this deregisters a second time.
void MetaTaskButton::OnDestroy() {
    OnDeactivate();
}

void MetaTaskButton::EvaluateWithWallet() {
    DataManager* wallet = DataManager::Instance();
    // Without a wallet the count is 0, which leaves only a free task or an available next scenario
    // to light the button.
    Evaluate(wallet == nullptr ? 0 : wallet->GetRewardValue(CurrencyConstants::COIN));
}

// The first task that settles the matter ends the walk. With 50 coins and costs of 80 and 40, the
// first fails, the second passes and the button lights.
void MetaTaskButton::Evaluate(int coins) {
    lit_ = false;
    if (TaskHandler* handler = TaskHandler::PlayerTaskHandler()) {
        for (const std::shared_ptr<TaskDataSO>& task : handler->GetPendingTasks()) {
            // A next-scenario task decides alone, whatever its cost, and tasks after it are not
            // looked at. If it comes first and no scenario is available, the button stays dark
            // even when a later task costs 40 and 50 coins are held.
            if (task->OperationType() == OPERATION_TYPE::NEXT_SCENARIO) {
                lit_ = handler->IsNextScenarioAvailable();
                break;
            }
            if (task->taskCost <= coins) {
                lit_ = true;
                break;
            }
        }
    }
    // This runs without a task handler too, so the parts are switched off rather than left as they
    // were.
    for (const engine::Weak<engine::GameObject>& part :
         {taskButtonIndicator, taskButtonShine, taskButtonGlow})
        if (engine::GameObject* object = part.Get()) object->SetActive(lit_);
}

void MetaTaskButton::OnButtonClick() {
    // The home comes back while a task's closing clip plays; its card would still offer that task.
    if (TaskExecutor::IsAnyTaskUnderWay()) {
        engine::Log::Info("MetaTaskButton: a task is still under way");
        return;
    }
    TaskHandler* handler = TaskHandler::PlayerTaskHandler();
    // Before the story is up the popup says that tasks are on their way.
    if (handler == nullptr || !handler->GetPendingTasks().empty()) {
        if (TaskView* view = GameplayUIManager::GetView<TaskView>(); view != nullptr && !view->IsActive())
            view->ShowViewInQueue();
    } else {
        // Reached only when a handler exists and has nothing pending; a missing handler takes the
        // popup branch above.
        ScenarioChoiceButton::ShowScenarioList();
    }
    // The click also sounds when the popup was already open, but not after the early return for a
    // task under way.
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

MetaTaskButton& MetaTaskButton::Decorate(engine::GameObject& button) {
    MetaTaskButton& task = button.AddComponent<MetaTaskButton>();
    task.taskButtonGlow = &PopupBuilder::Decoration(button, "Glow", {-0.08f, -0.12f}, {1.08f, 1.12f},
                                                    {1.0f, 0.85f, 0.30f, 0.45f});
    task.taskButtonShine =
        &PopupBuilder::Decoration(button, "Shine", {0.0f, 0.55f}, {1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.25f});
    task.taskButtonIndicator = &PopupBuilder::Decoration(button, "Indicator", {0.82f, 0.78f}, {1.0f, 1.08f},
                                                         {0.90f, 0.20f, 0.20f, 1.0f});
    // The glow is a rim round the button and the shine a sheen on its face, both under its label.
    UISkin::Halo(*task.taskButtonGlow.Get()->GetComponent<engine::Image>());
    UISkin::Button(*task.taskButtonShine.Get()->GetComponent<engine::Image>());
    UISkin::Badge(*task.taskButtonIndicator.Get()->GetComponent<engine::Image>());
    // Each call moves its part to the first place among the children, so the later call ends up
    // lowest: glow, then shine, then the label. Swapping the two lines would put the shine under
    // the glow.
    task.taskButtonShine.Get()->SetAsFirstSibling();
    task.taskButtonGlow.Get()->SetAsFirstSibling();
    // While lit, the glow breathes.
    AlphaWithCurve& breath = task.taskButtonGlow.Get()->AddComponent<AlphaWithCurve>();
    // The curve starts and ends at 0.25, so the loop repeats without a jump. Playing on enable
    // lets Evaluate start the breathing just by activating the glow.
    breath.time = 1.4f;
    breath.isLooping = true;
    breath.isPlayOnEnable = true;
    breath.alphaCurve = engine::AnimationCurve(
        {engine::Keyframe(0.0f, 0.25f), engine::Keyframe(0.5f, 0.75f), engine::Keyframe(1.0f, 0.25f)});
    return task;
}

}  // namespace game
