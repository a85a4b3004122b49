/*
 * Types an entry's text onto the card and lets taps first finish the text, then end the entry.
 * SetPanel resets the flags and starts the typing routine; the routine's end or an early tap sets
 * isTapped, and the tap after that completes the entry. Hiding takes two steps: OnViewHide blocks
 * taps and notes whether the card is up, and OnDisable later switches it off.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueBlackPanel.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelRoot.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueTyping.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DialogueBlackPanel::SetPanel(const Entry& entry) {
    dialogueData = entry;
    SetActive(true);
    isTapped = false;
    completed_ = false;
    offWithTheView_ = false;
    // An earlier entry may still be typing, and two routines would write to the same text.
    textRoutine.Stop();
    textRoutine = StartCoroutine(TypeText());
}

void DialogueBlackPanel::SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void DialogueBlackPanel::OnViewHide() {
    completed_ = true;
    offWithTheView_ = gameObject().activeSelf();
}

void DialogueBlackPanel::OnDisable() {
    // The card fades out with the view, then stays off: the next dialogue may open with a chat line.
    if (!std::exchange(offWithTheView_, false)) return;
    SetActive(false);
}

engine::Routine DialogueBlackPanel::TypeText() {
    const auto* black = dynamic_cast<const BlackDialogueDataSo*>(dialogueData.get());
    // An entry of another type types out as an empty text.
    DialogueTyping::Begin(blackScreenText, black == nullptr ? std::string() : black->dialogue);
    while (DialogueTyping::ShowNext(blackScreenText))
        co_await engine::WaitSeconds(delay);
    isTapped = true;
}

void DialogueBlackPanel::OnBlackScreenClick() {
    if (dialogueData == nullptr || completed_) return;
    if (isTapped) {
        // Set before the callback: if that calls SetPanel for the next entry, the flag is reset
        // there, and setting it afterwards would block the new entry's taps.
        completed_ = true;
        if (onDialogueComplete) onDialogueComplete(dialogueData);
        return;
    }
    textRoutine.Stop();
    DialogueTyping::ShowAll(blackScreenText);
    isTapped = true;
}

DialogueBlackPanel& DialogueBlackPanel::Template(engine::GameObject& parent) {
    DialogueBlackPanel& panel =
        DialoguePanelRoot::Make(parent, "DialogueBlackPanel", engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
                                &DialogueBlackPanel::OnBlackScreenClick);
    engine::GameObject& root = panel.gameObject();
    panel.blackScreenText = &PopupBuilder::AnchoredLabel(root, "Text", "", {0.1f, 0.3f}, {0.9f, 0.7f}, 34.0f,
                                                         engine::Color::White());
    return panel;
}

}  // namespace game
