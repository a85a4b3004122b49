#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueNarrativeCharacter.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"

namespace game {

/// The dialogue view's illustrated scene: a background, a portrait on each
/// side and the lines typed one after the other under the speaker's name. A
/// tap finishes the line being typed, else types the next; a tap after the
/// last line ends the entry and switches the panel off. Lives inside the view.
class DialogueNarrativePanel final : public engine::Behaviour, public IDialoguePanel {
public:
    static constexpr float typingDelay = 0.01f;  // seconds between two typed characters

    engine::Weak<engine::Text> dialogueText;                  // set by the template
    engine::Weak<engine::Image> background;                   // set by the template
    engine::Weak<engine::Image> characterNameBase;            // tinted in the speaker's colour
    engine::Weak<engine::Text> characterName;                 // the speaker's id
    engine::Weak<DialogueNarrativeCharacter> leftCharacter;   // set by the template
    engine::Weak<DialogueNarrativeCharacter> rightCharacter;  // set by the template
    int index = 0;  // the line being typed, or once typed the line that comes next

    bool IsValidData(DialogueKind kind) const override { return kind == DialogueKind::Narrative; }
    void Init(Completion onComplete) override { onDialogueComplete = std::move(onComplete); }
    void SetPanel(const Entry& entry) override;
    void SetActive(bool active) override;
    void OnDialogueSkip() override;
    Entry DialogueData() const override { return dialogueData; }
    /// The view hides: a scene still showing goes without completing.
    void OnViewHide() override;

    void OnScreenTap();  // the panel's tap area
    bool IsTyping() const { return animationRoutine.Running(); }

    /// Builds the panel, inactive, filling the parent.
    static DialogueNarrativePanel& Template(engine::GameObject& parent);

private:
    const NarrativeDialogueData* Narrative() const;
    void SetDialogue();
    void ShowWholeLine();
    void Complete();
    engine::Routine TypeLine();

    Entry dialogueData;
    Completion onDialogueComplete;
    engine::RoutineHandle animationRoutine;
};

}  // namespace game
