#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAnimatorAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"

namespace game {

/// The dialogue view's animated two-sided conversation: each entry plays a
/// fresh copy of its scene template, which ends the entry after its last
/// line. Ending removes the copy before the view moves on, so the next
/// entry's copy, an animator one included, is never touched. Lives inside the view.
class DialogueAnimatorPanel final : public engine::Behaviour, public IDialoguePanel {
public:
    engine::Weak<DialogueAnimatorAnimation> dialogueAnimatorAnimation;  // the entry's copy

    bool IsValidData(DialogueKind kind) const override { return kind == DialogueKind::Animator; }
    void Init(Completion onComplete) override { onDialogueComplete = std::move(onComplete); }
    void SetPanel(const Entry& entry) override;
    void SetActive(bool active) override;
    void OnDialogueSkip() override;  // also the copy's completion
    Entry DialogueData() const override { return dialogueData; }
    /// The view hides: a scene still showing goes without completing.
    void OnViewHide() override;

    /// Builds the panel, inactive, filling the parent.
    static DialogueAnimatorPanel& Template(engine::GameObject& parent);

private:
    Entry dialogueData;
    Completion onDialogueComplete;
};

}  // namespace game
