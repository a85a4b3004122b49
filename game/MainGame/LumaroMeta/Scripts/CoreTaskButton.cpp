/*
 * Keeps the side strip's story button in step with the coin balance and the player's pending
 * tasks. Template builds the object switched off, wires its references and switches it on. Awake
 * then subscribes to the coin counter, and every later coin change reaches Evaluate through that
 * subscription; waking and enabling evaluate against the wallet instead. Evaluate keeps its
 * verdict in lit_ and copies it to the three effect objects, and OnDestroy ends the subscription
 * under the same pair of currency and this.
 */
#include "game/MainGame/LumaroMeta/Scripts/CoreTaskButton.h"

#include "engine/ui/Image.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Gameplay/CoreLayoutElement.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

namespace game {

void CoreTaskButton::Awake() {
    // The counter holds the callback, so it captures a weak handle and does nothing if the button
    // has gone.
    engine::Weak<CoreTaskButton> self(this);
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
        counters->RegisterOnRewardChangeAction(CurrencyConstants::COIN, this, [self](int coins) {
            if (CoreTaskButton* button = self.Get()) button->Evaluate(coins);
        });
    EvaluateWithWallet();
}

void CoreTaskButton::OnEnable() {
    EvaluateWithWallet();
}

void CoreTaskButton::OnDestroy() {
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
        counters->DeregisterOnRewardChangeAction(CurrencyConstants::COIN, this);
}

void CoreTaskButton::EvaluateWithWallet() {
    Evaluate(DataManager::Coin());
}

void CoreTaskButton::Evaluate(int coins) {
    // Cleared first, so a failed condition below leaves the button dark: 199 coins, no handler or
    // no pending task.
    lit_ = false;
    TaskHandler* handler = TaskHandler::PlayerTaskHandler();
    if (coins >= kLitCoins && handler != nullptr && !handler->GetPendingTasks().empty()) {
        // Only the front task decides. With 250 coins, an ordinary task lights the button; a
        // next-scenario task with its scenario available stays dark while another scenario is
        // visited.
        const TaskDataSO& first = *handler->GetPendingTasks().front();
        LumaroManager* manager = LumaroManager::Instance();
        // Without a manager, no visit is assumed.
        const bool visiting = manager != nullptr && manager->IsOtherScenarioInVisit();
        lit_ = first.OperationType() != OPERATION_TYPE::NEXT_SCENARIO ||
               (handler->IsNextScenarioAvailable() && !visiting);
    }
    // lit_ is already up to date here, so IsLit answers correctly for a hidden button. Its effects
    // keep their old state until OnEnable evaluates again.
    if (!gameObject().activeInHierarchy()) return;
    for (const engine::Weak<engine::GameObject>& part : {shineFx, glowFx, infoButton})
        if (engine::GameObject* object = part.Get()) object->SetActive(lit_);
}

void CoreTaskButton::OnClick() {
    // The screen plays the click sound as it leaves.
    if (GameplayView* screen = CoreUIManager::GetView<GameplayView>()) screen->OnMetaVisitClick();
}

CoreTaskButton& CoreTaskButton::Template(engine::RectTransform& sideStrip) {
    engine::GameObject& root = engine::GameObject::Create("CoreTaskButton", &sideStrip.gameObject());
    root.SetActive(false);                                                    // wakes once wired
    root.AddComponent<engine::RectTransform>().SetSizeDelta({88.0f, 88.0f});  // fits the side strip
    engine::GameObject& glow =
        PopupBuilder::Decoration(root, "Glow", {-0.08f, -0.08f}, {1.08f, 1.08f}, {1.0f, 0.85f, 0.30f, 0.45f});
    CoreTaskButton& task = root.AddComponent<CoreTaskButton>();
    // The click handler goes in before the references below are set, and reaches the component
    // only through this weak handle.
    engine::Weak<CoreTaskButton> weak(&task);
    engine::Button& button = PopupBuilder::LabelledButton(
        root, "TaskButton", "Story", {0.0f, 0.0f}, {82.0f, 82.0f}, {0.85f, 0.55f, 0.30f, 1.0f}, [weak] {
            if (CoreTaskButton* target = weak.Get()) target->OnClick();
        });
    engine::GameObject& shine = PopupBuilder::Decoration(button.gameObject(), "Shine", {0.0f, 0.55f},
                                                         {1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.25f});
    engine::GameObject& info =
        PopupBuilder::Decoration(root, "Info", {0.75f, 0.75f}, {1.0f, 1.0f}, {0.90f, 0.20f, 0.20f, 1.0f});
    // Skinned, so the lit button reads as a glow around a button with a red dot, not as squares.
    UISkin::Halo(*glow.GetComponent<engine::Image>());
    UISkin::Card(*shine.GetComponent<engine::Image>());
    UISkin::Badge(*info.GetComponent<engine::Image>());
    task.coreLayoutElement = &root.AddComponent<CoreLayoutElement>();
    task.taskTransform = &button.gameObject();
    task.shineFx = &shine;
    task.glowFx = &glow;
    task.infoButton = &info;
    // The gate gets its unlock type while the root is still off, ahead of both the activation and
    // Initialize.
    UnlockFeature& gate = root.AddComponent<UnlockFeature>();
    gate._featureUnlockType = UNLOCK_TYPE::CORE_TASK_BUTTON;
    task.taskUnlockFeature = &gate;
    root.SetActive(true);
    gate.Initialize();
    return task;
}

}  // namespace game
