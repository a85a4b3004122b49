#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"

#include <utility>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/MainGame/Analytics/DialogueAnalytics.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActionPanel.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAnimatorPanel.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueBlackPanel.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueChatBox.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueChatPanel.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueCinematicPanel.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueImageBox.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueNarrativePanel.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

void DialogueView::SetView(const std::string& treeId, std::function<void()> onComplete) {
    _dialogueTreeId = treeId;
    RegisterOnHideComplete(std::move(onComplete));
    DialogueAnalytics::ConversationStartEvent(GameManager::MetaScenarioIndex, treeId);
    DialogueManager* manager = DialogueManager::Instance();
    if (manager == nullptr || !manager->HasDialogueAsset()) {
        engine::Log::Error("DialogueView: no dialogue asset is loaded; '" + treeId + "' does not play");
        if (!IsActive()) OnHideCompleteNow();
        return;
    }
    _dialogueContainer = &manager->GetCurrentDialogueTree(treeId);
    queuedAsset_ = manager->presentDialogueAsset;
    ShowViewInQueue();
}

void DialogueView::OnHideCompleteNow() {
    std::vector<std::function<void()>> callbacks = std::exchange(onHideComplete, {});
    for (std::function<void()>& callback : callbacks)
        callback();
}

void DialogueView::OnOpenResponseReceived() {
    ShowView();
    hiding_ = false;
    openAsset_ = queuedAsset_;
    TopBar* bar = GameplayUIManager::TryGetView<TopBar>();
    isTopBarActiveInitially = bar != nullptr && bar->IsActive();
    if (isTopBarActiveInitially) bar->HideView();
    const DialogueContainer* tree = _dialogueContainer;
    if (engine::GameObject* button = skipButton.Get())
        button->SetActive(tree != nullptr && tree->isSkippable);
    _skipRoutine.Stop();
    _skipRoutine = StartCoroutine(EarlySkipWindow());
    if (tree == nullptr || tree->dialogues.empty()) {
        HideView();
        return;
    }
    StartDialogue(tree->dialogues.front());
}

engine::Routine DialogueView::EarlySkipWindow() {
    co_await engine::WaitSeconds(kEarlySkipSeconds);
}

std::vector<IDialoguePanel*> DialogueView::Panels() const {
    std::vector<IDialoguePanel*> panels;
    for (const engine::Weak<IDialoguePanel>* panel :
         {&dialogueChatPanel, &dialogueBlackPanel, &dialogueAnimPanel, &dialogueActionPanel,
          &dialogueAnimatorPanel, &dialogueNarrativePanel})
        if (IDialoguePanel* live = panel->Get()) panels.push_back(live);
    return panels;
}

void DialogueView::InitPanels() {
    engine::Weak<DialogueView> self(this);
    for (IDialoguePanel* panel : Panels())
        panel->Init([self](const IDialoguePanel::Entry& finished) {
            if (DialogueView* view = self.Get()) view->StartNextDialogue(finished);
        });
}

void DialogueView::StartDialogue(const IDialoguePanel::Entry& entry) {
    for (IDialoguePanel* panel : Panels()) {
        if (panel->IsValidData(entry->kind)) {
            _currentDialoguePanel = panel;
            panel->SetPanel(entry);
            return;
        }
        panel->SetActive(false);
    }
    engine::Log::Error(std::string("DialogueView: no panel shows ") + DialogueKindName(entry->kind) + " '" +
                       entry->id.stringId + "' of '" + _dialogueTreeId + "'");
    _currentDialoguePanel.Reset();
}

void DialogueView::StartNextDialogue(const IDialoguePanel::Entry& finished) {
    if (hiding_ || !IsActive()) return;  // a panel finishing while the view goes starts nothing
    IDialoguePanel::Entry next = finished == nullptr ? nullptr : finished->nextDialogueData.lock();
    if (next == nullptr) {
        HideView();
        return;
    }
    StartDialogue(next);
}

void DialogueView::OnSkipButtonClick() {
    DialogueAnalytics::DialogueSkipButtonClickEvent(GameManager::MetaScenarioIndex, _dialogueTreeId);
    Skip();
}

void DialogueView::OnBackClick() {
    Skip();
}

void DialogueView::Skip() {
    if (hiding_) return;
    if (_skipRoutine.Running())
        DialogueAnalytics::DialogueSkipLessThan2SecEvent(GameManager::MetaScenarioIndex, _dialogueTreeId);
    if (_dialogueContainer != nullptr && _dialogueContainer->isSkippable) {
        if (IDialoguePanel* panel = _currentDialoguePanel.Get()) panel->OnDialogueSkip();
        if (engine::GameObject* button = skipButton.Get()) button->SetActive(false);
    }
    // The name prompt survives a skip: the one open stays until confirmed, the
    // one still ahead opens as the view goes, and the dialogue's caller goes on
    // only once the player has a name.
    auto* actions = dynamic_cast<DialogueActionPanel*>(dialogueActionPanel.Get());
    IDialoguePanel* shown = _currentDialoguePanel.Get();
    IDialoguePanel::Entry kept =
        actions == nullptr || shown == nullptr ? nullptr : actions->SkippedAction(shown->DialogueData());
    if (kept == nullptr) {
        HideView();
        return;
    }
    std::vector<std::function<void()>> callers = std::exchange(onHideComplete, {});
    HideView([weak = engine::Weak<DialogueActionPanel>(actions), kept, callers = std::move(callers)] {
        auto goOn = [callers] {
            for (const std::function<void()>& callback : callers)
                callback();
        };
        if (DialogueActionPanel* panel = weak.Get()) {
            panel->AfterSkippedAction(kept, goOn);
            return;
        }
        goOn();
    });
}

void DialogueView::HideView(std::function<void()> onHidden) {
    RegisterOnHideComplete(std::move(onHidden));
    if (hiding_) return;
    hiding_ = true;
    _skipRoutine.Stop();
    if (isTopBarActiveInitially)
        if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
    isTopBarActiveInitially = false;
    for (IDialoguePanel* panel : Panels())
        panel->OnViewHide();
    BaseView::HideView();
}

void DialogueView::RemoveFromStack() {
    if (StackHandler* stack = StackHandler::Instance()) stack->RemoveElement(*this);
}

DialogueView& DialogueView::Template(engine::GameObject& canvasObject) {
    engine::GameObject& root = PopupBuilder::Root("DialogueView", canvasObject);
    DialogueView& view = root.AddComponent<DialogueView>();
    view.canvas = canvasObject.GetComponent<engine::Canvas>();
    engine::Weak<DialogueView> weak(&view);
    // The panels in the order the walk tries them. The black card lies under the
    // chat: it stays on after its entry, as the backdrop of the lines that follow.
    view.dialogueBlackPanel = &DialogueBlackPanel::Template(root);
    view.dialogueChatPanel = &DialogueChatPanel::Template(
        root, DialogueChatBox::Template({"Normal", "Happy", "Sad"}), DialogueImageBox::Template());
    view.dialogueAnimPanel = &DialogueCinematicPanel::Template(root);
    const engine::ContentFolder content = engine::ContentFolder::Default();
    view.dialogueActionPanel =
        content.Exists(DialogueActionPanel::kContentFile)
            ? &DialogueActionPanel::Template(root, content.Open(DialogueActionPanel::kContentFile))
            : &DialogueActionPanel::Template(root,
                                             engine::ContentFile::FromText("DialogueActionBinds", "[]"));
    view.dialogueAnimatorPanel = &DialogueAnimatorPanel::Template(root);
    view.dialogueNarrativePanel = &DialogueNarrativePanel::Template(root);
    engine::Button& skip = PopupBuilder::AnchoredButton(root, "SkipButton", "Skip", {0.76f, 0.93f},
                                                        {0.97f, 0.985f}, PopupBuilder::kQuietButtonColour);
    skip.onClick.AddListener(&skip, [weak] {
        if (DialogueView* target = weak.Get()) target->OnSkipButtonClick();
    });
    view.skipButton = &skip.gameObject();
    view.InitPanels();
    return view;
}

}  // namespace game
