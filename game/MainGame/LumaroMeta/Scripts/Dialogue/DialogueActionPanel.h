#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActionBind.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"

namespace game {

/// The dialogue view's game actions: an action entry runs every action bound
/// to its id, and ends when the action calls back. Shows nothing itself and
/// is never switched on. Lives inside the view.
class DialogueActionPanel final : public engine::Behaviour, public IDialoguePanel {
public:
    static constexpr const char* kContentFile = "DialogueSystem/DialogueActionBinds";

    std::vector<DialogueActionBind> DialogueActions;  // set by the template from the content

    bool IsValidData(DialogueKind kind) const override { return kind == DialogueKind::Action; }
    void Init(Completion onComplete) override { onDialogueComplete = std::move(onComplete); }
    void SetPanel(const Entry& entry) override;
    void SetActive(bool active) override;
    void OnDialogueSkip() override {}
    Entry DialogueData() const override { return dialogueData; }
    /// The view hides: an action still running ends no entry of a later dialogue.
    void OnViewHide() override { ++opening_; }

    /// The action entry a skip from `shown` (the entry on screen) must not
    /// drop: the name prompt when it is the one shown, or the first one still
    /// ahead in the chain and not yet done. Null when there is none.
    Entry SkippedAction(const Entry& shown) const;
    /// Runs `then` once the skipped action is done: at once when it already
    /// is, after the running one, or after starting the one that was ahead.
    void AfterSkippedAction(const Entry& action, std::function<void()> then);

    /// Builds the panel, inactive, under the parent, with the binds of the
    /// content file ([{"id": 1, "action": "PlayerNameInput"}]); throws
    /// engine::ContentError for an action no code has.
    static DialogueActionPanel& Template(engine::GameObject& parent, const engine::ContentFile& binds);

private:
    bool KeptOnSkip(const Entry& entry) const;
    void RunAction(const Entry& entry, int opening);  // reports to the view while opening_ still matches
    void OnActionDone(const Entry& entry, int opening);

    Entry dialogueData;
    Completion onDialogueComplete;
    std::vector<int> keptOnSkip_;  // ids of the actions a skip still runs
    Entry running_;                // the action entry waiting for its game action
    std::weak_ptr<const BaseDialogueDataSo> lastDone_;
    std::vector<std::function<void()>> afterRunning_;
    int opening_ = 0;  // counts the view's hides
};

}  // namespace game
