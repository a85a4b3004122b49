#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"

namespace game {

/// The dialogue view's black card: the entry's text types out on black, a
/// tap finishes it and the next tap ends the entry. The card stays up after
/// its entry, so the next entry's panel covers it without a flash, but it
/// takes no more taps: a second ending would move the dialogue on twice.
/// Once the view has hidden the card is switched off, so the next dialogue
/// never opens on an old card. Lives inside the view.
class DialogueBlackPanel final : public engine::Behaviour, public IDialoguePanel {
public:
    static constexpr float delay = 0.01f;  // seconds between two typed characters

    engine::Weak<engine::Text> blackScreenText;  // set by the template
    bool isTapped = false;                       // the whole text shows

    bool IsValidData(DialogueKind kind) const override { return kind == DialogueKind::Black; }
    void Init(Completion onComplete) override { onDialogueComplete = std::move(onComplete); }
    void SetPanel(const Entry& entry) override;
    void SetActive(bool active) override;
    void OnDialogueSkip() override {}
    Entry DialogueData() const override { return dialogueData; }
    void OnViewHide() override;

    void OnBlackScreenClick();  // the card's tap

    /// Builds the panel, inactive, filling the parent.
    static DialogueBlackPanel& Template(engine::GameObject& parent);

protected:
    void OnDisable() override;

private:
    engine::Routine TypeText();

    Entry dialogueData;
    Completion onDialogueComplete;
    engine::RoutineHandle textRoutine;
    bool completed_ = false;       // the entry has ended: taps wait for the next one
    bool offWithTheView_ = false;  // the view is hiding: switch off once it is gone
};

}  // namespace game
