/*
 * Takes a task's choice command from preview to final play. SetHandler stores the command and
 * fills the buttons, and selecting a look records its index and plays the command instantly as a
 * preview. Apply goes straight to Execute when the command can run, otherwise through the
 * confirmation, the unlock and possibly a flight of notes. Finish and OnCancelPressed both let go
 * of `command`; delayed callbacks compare the command they captured with it and do nothing when it
 * has changed.
 */
#include "game/MainGame/LumaroMeta/Scripts/Choice/OptionButtonHandler.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/ChoiceUnlockConfirmationView.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/PlayerChoiceInput.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

void LogOnly(const char* what) {
    engine::Log::Info(std::string("Choice preview: ") + what);
}

// Without an object to stand at, the toast is placed at the zero vector; without a toast handler
// nothing is shown.
void Toast(engine::GameObject* at, const char* text) {
    ToastMessageHandler* toasts = ToastMessageHandler::Instance();
    if (toasts == nullptr) return;
    toasts->PlayImageToastMessageAnimation(at == nullptr ? engine::Vector3{} : at->transform().position(),
                                           nullptr, text);
}

}  // namespace

void OptionButtonHandler::SetHandler(std::shared_ptr<BaseCommand> taskCommand, bool instant) {
    command = std::move(taskCommand);
    useInstantEffects = instant;
    if (command != nullptr) SetChoiceButtons(command->GetChoiceItemsData());
}

void OptionButtonHandler::SetChoiceButtons(const std::vector<ChoiceItemData>& choices) {
    engine::GameObject* holder = choiceButtonHolderGO.Get();
    if (command == nullptr || choices.empty() || holder == nullptr) return;
    // Destroyed buttons are dropped first, so the size counts live ones: with five entries, one of
    // them dead, and five looks, the loop below makes one new button.
    std::erase_if(choiceButtons,
                  [](const engine::Weak<ChoiceButton>& button) { return button.Get() == nullptr; });
    while (choiceButtons.size() < choices.size()) {
        engine::GameObject& made = engine::Instantiate(choiceButtonActivePrefab, holder);
        made.SetName(made.name() + std::to_string(choiceButtons.size()));  // one path per look
        made.SetActive(true);
        choiceButtons.emplace_back(made.GetComponent<ChoiceButton>());
    }
    // Surplus buttons are switched off and kept for later: with five made and three looks, indices
    // 3 and 4 go off.
    for (std::size_t i = 0; i < choiceButtons.size(); ++i)
        if (ChoiceButton* button = choiceButtons[i].Get()) button->gameObject().SetActive(i < choices.size());

    engine::Weak<OptionButtonHandler> weak(this);
    auto clicked = [weak](ChoiceButton& button, const ChoiceItemData& choice) {
        if (OptionButtonHandler* handler = weak.Get()) handler->OnChoiceSelected(button, choice);
    };
    // The first look is the fallback when none is marked as presently set.
    ChoiceItemData initial = choices.front();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (ChoiceButton* button = choiceButtons[i].Get()) button->SetChoiceButton(choices[i], clicked);
        if (choices[i].IsPresentlySet) initial = choices[i];  // the last such wins
    }
    // The button passed here only gives the premium toast its place. The highlight goes by choice
    // index, so the first button will do even when `initial` is the third look.
    if (ChoiceButton* first = choiceButtons.front().Get()) OnChoiceSelected(*first, initial);
    if (command != nullptr) command->UpdateSaveState();
}

void OptionButtonHandler::OnChoiceSelected(ChoiceButton& button, const ChoiceItemData& choice) {
    if (command == nullptr) return;
    selectedChoiceItem = choice;
    // Stored before the preview starts, so the index is already in place while the command runs.
    PlayerChoiceInput::SetTaskChoiceIndex(choice.ChoiceIndex);
    command->ExecuteCommandInstant([] { LogOnly("shown"); });
    // Every button is updated, not just the tapped one: the look selected before loses its glow
    // and takes taps again.
    for (const engine::Weak<ChoiceButton>& each : choiceButtons)
        if (ChoiceButton* other = each.Get()) other->UpdateSelection(choice.ChoiceIndex);
    // A locked look that costs nothing is no premium item: its free mark says enough.
    if (!command->IsCommandExecutable() && choice.PurchaseType != PurchaseType::Free)
        Toast(&button.gameObject(), kPremiumToast);
}

void OptionButtonHandler::OnApplyPressed(std::function<void()> onStart) {
    onExecutionInitiate = std::move(onStart);
    if (command == nullptr) return;
    if (command->IsCommandExecutable()) {
        Execute();
        return;
    }
    ChoiceUnlockConfirmationView* confirmation = GameplayUIManager::GetView<ChoiceUnlockConfirmationView>();
    if (confirmation == nullptr || !selectedChoiceItem.has_value()) return;
    engine::Weak<OptionButtonHandler> weak(this);
    // Held weakly, so an open question does not keep a dropped command alive; lock() then gives
    // null and Unlock turns it down.
    std::weak_ptr<BaseCommand> standing = command;
    confirmation->ShowView(selectedChoiceItem->ChoiceSprite, selectedChoiceItem->UnlockValue,
                           [weak, standing] {
                               if (OptionButtonHandler* handler = weak.Get())
                                   handler->Unlock(standing.lock());
                           });
}

void OptionButtonHandler::Unlock(std::shared_ptr<BaseCommand> standing) {
    // The popup may have been cancelled or closed while the question stood.
    if (standing == nullptr || standing != command) {
        engine::Log::Warning("Choice unlock confirmed after its popup had let the task go: nothing unlocked");
        return;
    }
    engine::Weak<OptionButtonHandler> weak(this);
    standing->TryActivateExecution([weak, standing](bool unlocked) {
        OptionButtonHandler* handler = weak.Get();
        if (handler == nullptr || standing != handler->command) return;
        // A failed unlock leaves the command and the completion in place, so the player can pick
        // another look or press Apply again.
        if (!unlocked) {
            ChoiceUnlockConfirmationView* confirmation =
                GameplayUIManager::GetView<ChoiceUnlockConfirmationView>();
            Toast(confirmation == nullptr ? nullptr : &confirmation->gameObject(), kUnlockFailedToast);
            engine::Log::Error("Unlock Failed");
            return;
        }
        handler->AfterUnlock(standing);
    });
}

void OptionButtonHandler::AfterUnlock(std::shared_ptr<BaseCommand> standing) {
    standing->UpdateSaveState();
    // Task and item are read now, because the selection may change before `then` runs and Execute
    // may let the command go; the spending is noted for the look that was unlocked.
    const int taskIndex = standing->taskIndex;
    const std::string itemId = selectedChoiceItem ? selectedChoiceItem->ItemData.LumaroAssetId().Id() : "";
    engine::Weak<OptionButtonHandler> weak(this);
    auto then = [weak, standing, taskIndex, itemId] {
        OptionButtonHandler* handler = weak.Get();
        if (handler == nullptr || standing != handler->command) return;
        handler->Execute();
        CurrencyAnalyticsHandler::NoteSpent(taskIndex, itemId);
    };
    FxItemFactory* flights = FxItemFactory::Instance();
    // With no premium items or nothing to animate the flight, the play follows at once instead of
    // being handed over as the flight's callback.
    if (!standing->HasPremiumItems() || flights == nullptr) {
        then();
        return;
    }
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
        if (DataManager* wallet = DataManager::Instance())
            counters->RaiseOnRewardChangeAction("Note", wallet->GetRewardValue("Note"));
    ChoiceButton* target = SelectedButton();
    engine::GameObject* start = noteFlightStart_.Get();
    flights->PlayNoteDeductAnimation(
        "Note", start == nullptr ? engine::Vector3{} : start->transform().position(),
        target == nullptr ? engine::Weak<engine::GameObject>()
                          : engine::Weak<engine::GameObject>(&target->gameObject()),
        kNoteFlightCount, true, kNoteFlightSpread, then);
}

void OptionButtonHandler::Execute() {
    // The start action comes before any playing. From ChoiceView it clears the popup's callbacks,
    // resets the buttons and hides the popup, so the play runs without it.
    if (std::function<void()> start = onExecutionInitiate) start();
    // In instant mode the preview already shown is the result, so there is nothing to undo or
    // replay.
    if (useInstantEffects) {
        Finish();
        return;
    }
    // Read only after the start action, which could have released the command; the local pointer
    // also keeps it alive through the calls below.
    std::shared_ptr<BaseCommand> playing = command;
    if (playing == nullptr) return;
    playing->UndoCommandInstant([] { LogOnly("taken back"); });
    // The preview is taken back: the full play must start from the look that was in place.
    playing->ResetCommand();
    engine::Weak<OptionButtonHandler> weak(this);
    playing->ExecuteCommand([weak, playing] {
        OptionButtonHandler* handler = weak.Get();
        if (handler != nullptr && handler->command == playing) handler->Finish();
    });
    onExecutionInitiate = nullptr;
}

void OptionButtonHandler::Finish() {
    // The command is moved out first, so late callbacks that captured it no longer match, and a
    // second Finish has nothing to save or complete.
    std::shared_ptr<BaseCommand> done = std::exchange(command, nullptr);
    if (done != nullptr) {
        done->UpdateSaveState();
        done->ResetCommand();
    }
    // Once per command: the completion goes with it.
    if (std::function<void()> complete = std::exchange(onCommandComplete, nullptr)) complete();
    PlayerChoiceInput::Reset();
}

void OptionButtonHandler::OnCancelPressed() {
    PlayerChoiceInput::Reset();
    // The completion is dropped even when no command is held, so a cancelled task never reports
    // itself as done.
    onCommandComplete = nullptr;
    std::shared_ptr<BaseCommand> cancelled = std::exchange(command, nullptr);
    if (cancelled == nullptr) return;
    cancelled->UndoCommandInstant([] { LogOnly("taken back"); });
    cancelled->ResetCommand();
}

void OptionButtonHandler::ResetState() {
    for (const engine::Weak<ChoiceButton>& each : choiceButtons)
        if (ChoiceButton* button = each.Get()) button->ResetState();
}

// Finds nothing once ResetState has emptied the buttons' data. AfterUnlock therefore looks up the
// flight's target before Execute, whose start action does that reset.
ChoiceButton* OptionButtonHandler::SelectedButton() const {
    if (!selectedChoiceItem.has_value()) return nullptr;
    for (const engine::Weak<ChoiceButton>& each : choiceButtons) {
        ChoiceButton* button = each.Get();
        if (button != nullptr && button->choiceItemData.has_value() &&
            button->choiceItemData->ChoiceIndex == selectedChoiceItem->ChoiceIndex)
            return button;
    }
    return nullptr;
}

}  // namespace game
