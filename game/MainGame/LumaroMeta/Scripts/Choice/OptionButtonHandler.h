#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Choice/ChoiceButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ChoiceItemData.h"

namespace game {

/// The choice popup's work on its task's choice command: one button per
/// look, the preview of a tapped look, the unlock of a locked one (asked
/// first, then paid, with the notes flying to the look when notes pay it)
/// and the apply or the cancel. Holds the command from SetHandler until it
/// finishes or cancels. On the choice popup, which owns it.
class OptionButtonHandler final : public engine::Behaviour {
public:
    static constexpr const char* kPremiumToast = "Premium Item";
    static constexpr const char* kUnlockFailedToast = "Not enough Glam cash!";
    static constexpr int kNoteFlightCount = 5;
    static constexpr float kNoteFlightSpread = 0.5f;

    engine::Template choiceButtonActivePrefab;              // builds one ChoiceButton
    engine::Weak<engine::GameObject> choiceButtonHolderGO;  // the buttons' parent
    std::vector<engine::Weak<ChoiceButton>> choiceButtons;  // made as needed, reused
    std::shared_ptr<BaseCommand> command;                   // none outside a popup's work
    std::function<void()> onCommandComplete;
    bool useInstantEffects = false;  // a second visit: the look is already in place
    std::optional<ChoiceItemData> selectedChoiceItem;
    std::function<void()> onExecutionInitiate;
    engine::Weak<engine::GameObject> noteFlightStart_;  // the popup's notes counter

    void SetHandler(std::shared_ptr<BaseCommand> taskCommand, bool instant);
    void SetChoiceButtons(const std::vector<ChoiceItemData>& choices);
    void OnChoiceSelected(ChoiceButton& button, const ChoiceItemData& choice);
    void OnApplyPressed(std::function<void()> onStart);
    void OnCancelPressed();
    void ResetState();
    void SetOnApplyCompleteAction(std::function<void()> action) { onCommandComplete = std::move(action); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<OptionButtonHandler>(*this);
    }

private:
    void Unlock(std::shared_ptr<BaseCommand> standing);
    void AfterUnlock(std::shared_ptr<BaseCommand> standing);
    void Execute();
    void Finish();
    ChoiceButton* SelectedButton() const;
};

}  // namespace game
