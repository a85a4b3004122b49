#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAsset.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The popup that plays one dialogue tree at a time; SetView is the one way
/// to start a dialogue. It opens through the popup queue, hides the top bar
/// while it shows, and hands each entry to the first of its panels that
/// takes the entry's kind, moving along the next links as the panels report
/// their entries done, until the chain ends, the skip button or the back
/// key. The caller's completion runs once the view has hidden. A view of
/// GameplayUIManager, one for the whole game; lives as long as its object.
class DialogueView final : public BaseView, public IQueueElement, public IStackElement {
public:
    static constexpr float kEarlySkipSeconds = 2.0f;

    // The panels, walked in this order; a panel not built yet is empty.
    engine::Weak<IDialoguePanel> dialogueChatPanel;
    engine::Weak<IDialoguePanel> dialogueBlackPanel;
    engine::Weak<IDialoguePanel> dialogueAnimPanel;  // cinematics
    engine::Weak<IDialoguePanel> dialogueActionPanel;
    engine::Weak<IDialoguePanel> dialogueAnimatorPanel;
    engine::Weak<IDialoguePanel> dialogueNarrativePanel;
    engine::Weak<engine::GameObject> skipButton;
    engine::Weak<engine::Canvas> canvas;  // its layer and order place the speakers' figures

    std::string _dialogueTreeId;
    bool isTopBarActiveInitially = false;

    /// Queues the tree; onComplete (may be empty) runs once the view has
    /// hidden, however the dialogue ended. Sends "Conversation_Start", then
    /// throws std::runtime_error when the present dialogue asset has no such
    /// tree. A scenario whose dialogue asset failed to load plays nothing:
    /// the error is logged and onComplete runs at once.
    void SetView(const std::string& treeId, std::function<void()> onComplete);

    void OnOpenResponseReceived() override;
    void OnBackClick() override;  // skips
    void OnSkipButtonClick();
    /// Runs once per opening; a later call only adds its onHidden.
    void HideView(std::function<void()> onHidden = {}) override;

    /// Wires the panels' completions; the template calls it once the panels are set.
    void InitPanels();
    /// The tree being played (or queued); null before the first.
    const DialogueContainer* DialogueContainerPlaying() const { return _dialogueContainer; }
    IDialoguePanel* CurrentDialoguePanel() const { return _currentDialoguePanel.Get(); }
    bool IsEarlySkipWindowOpen() const { return _skipRoutine.Running(); }
    bool IsHiding() const { return hiding_; }

    /// Builds the view, inactive, under the canvas object, with its canvas field set.
    static DialogueView& Template(engine::GameObject& canvasObject);

protected:
    void RemoveFromStack() override;  // its own entry only, wherever it stands

private:
    std::vector<IDialoguePanel*> Panels() const;
    void StartDialogue(const IDialoguePanel::Entry& entry);
    void StartNextDialogue(const IDialoguePanel::Entry& finished);
    void Skip();
    engine::Routine EarlySkipWindow();
    void OnHideCompleteNow();  // the completions of a dialogue that cannot open

    engine::Weak<IDialoguePanel> _currentDialoguePanel;
    const DialogueContainer* _dialogueContainer = nullptr;
    std::shared_ptr<const DialogueAsset> queuedAsset_;  // keeps _dialogueContainer alive
    std::shared_ptr<const DialogueAsset> openAsset_;    // keeps the entries of the open dialogue alive
    engine::RoutineHandle _skipRoutine;
    bool hiding_ = false;
};

}  // namespace game
