#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/CinematicRigAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"

namespace game {

/// The dialogue view's cinematic: a copy of the entry's skeleton template
/// behind the caption, one step per tap. A step types its caption a
/// character a frame and plays its chain of clips; the tap for the next step
/// is offered once the chain's first clip has played, and a chain that ends
/// in a clip that does not loop ends the entry. Lives inside the view.
class DialogueCinematicPanel final : public engine::Behaviour, public IDialoguePanel {
public:
    engine::Weak<engine::Button> tapButton;                  // the whole panel; set by the template
    engine::Weak<engine::GameObject> continueButton;         // the continue marker; set by the template
    engine::Weak<engine::Text> cinematicDialogue;            // the caption; set by the template
    engine::Weak<CinematicRigAnimation> cinematicAnimation;  // the entry's copy of its template
    int animationIndex = 0;                                  // the next step

    bool IsValidData(DialogueKind kind) const override { return kind == DialogueKind::Cinematic; }
    void Init(Completion onComplete) override { onDialogueComplete = std::move(onComplete); }
    void SetPanel(const Entry& entry) override;
    void SetActive(bool active) override;
    void OnDialogueSkip() override;
    Entry DialogueData() const override { return dialogueData; }
    /// The view hides: a step still playing ends quietly, without completing.
    void OnViewHide() override;

    void OnScreenTap();

    /// Builds the panel, inactive, filling the parent.
    static DialogueCinematicPanel& Template(engine::GameObject& parent);

private:
    const CinematicDialogueDataSo* Cinematic() const;
    void SetTap(bool enabled);
    void PlayStep();
    void Complete();
    engine::Routine TypeCaption(std::string caption);

    Entry dialogueData;
    Completion onDialogueComplete;
    engine::RoutineHandle animationRoutine;
};

}  // namespace game
