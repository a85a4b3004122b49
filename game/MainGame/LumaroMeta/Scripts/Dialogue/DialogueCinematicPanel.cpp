/*
 * Steps through a cinematic entry: SetPanel copies its rig under the panel and starts the first
 * step, and each accepted tap starts another. PlayStep feeds caption and clip chain from two
 * parallel sequences read at the same animationIndex, and the rig's callbacks lead back into
 * SetTap and Complete. The weak reference to the rig copy doubles as the sign that an entry is
 * running. SetPanel does not rewind animationIndex, so it relies on Complete or OnViewHide having
 * zeroed it.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueCinematicPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelRoot.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueTyping.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// Null when no entry is set or the entry is of another kind, so callers check the result.
const CinematicDialogueDataSo* DialogueCinematicPanel::Cinematic() const {
    return dynamic_cast<const CinematicDialogueDataSo*>(dialogueData.get());
}

void DialogueCinematicPanel::SetPanel(const Entry& entry) {
    dialogueData = entry;
    SetTap(false);
    SetActive(true);
    const CinematicDialogueDataSo* cinematic = Cinematic();
    if (cinematic == nullptr || cinematic->cinematicRigAnimation == nullptr) return;
    engine::GameObject& clone = engine::Instantiate(*cinematic->cinematicRigAnimation, &gameObject());
    clone.SetAsFirstSibling();  // behind the caption and the marker
    cinematicAnimation = clone.GetComponent<CinematicRigAnimation>();
    PlayStep();
}

void DialogueCinematicPanel::SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

// Button and marker change together, so the marker shows just while a tap is accepted.
void DialogueCinematicPanel::SetTap(bool enabled) {
    if (engine::Button* button = tapButton.Get()) button->interactable = enabled;
    if (engine::GameObject* marker = continueButton.Get()) marker->SetActive(enabled);
}

void DialogueCinematicPanel::PlayStep() {
    const CinematicDialogueDataSo* cinematic = Cinematic();
    CinematicRigAnimation* clone = cinematicAnimation.Get();
    if (cinematic == nullptr || clone == nullptr) return;
    // Keeps this step's number, since animationIndex has moved on by the time the clip chain is
    // looked up.
    const int step = animationIndex;
    animationRoutine.Stop();
    animationRoutine = StartCoroutine(TypeCaption(cinematic->dialogueSequence[step]));
    // The callbacks may run after the panel is gone, so they hold it weakly and then do nothing.
    engine::Weak<DialogueCinematicPanel> weak(this);
    // Advanced before the chain starts: if the end callback ran inside PlayAnimation, Complete's
    // reset to 0 would otherwise be overwritten with 1.
    ++animationIndex;
    clone->PlayAnimation(
        cinematic->animationSequence[step].stringId,
        [weak] {
            if (DialogueCinematicPanel* panel = weak.Get()) panel->SetTap(true);
        },
        [weak] {
            if (DialogueCinematicPanel* panel = weak.Get()) panel->Complete();
        });
}

// Takes the caption by value, so the coroutine owns its text across the frames it waits.
engine::Routine DialogueCinematicPanel::TypeCaption(std::string caption) {
    DialogueTyping::Begin(cinematicDialogue, caption);
    while (DialogueTyping::ShowNext(cinematicDialogue))
        co_await engine::NextFrame();
}

void DialogueCinematicPanel::OnScreenTap() {
    const CinematicDialogueDataSo* cinematic = Cinematic();
    // Content ends the last step with a chain that ends the entry; a tap past it has nothing to play.
    if (cinematic == nullptr || animationIndex >= static_cast<int>(cinematic->animationSequence.size()))
        return;
    // Must come before PlayStep, whose first-clip callback turns the tap on again.
    SetTap(false);
    PlayStep();
}

void DialogueCinematicPanel::OnDialogueSkip() {
    animationRoutine.Stop();
    Complete();
}

void DialogueCinematicPanel::OnViewHide() {
    // A skip may have started the next entry just before the hide; it must not
    // stand over the next dialogue's first line.
    animationRoutine.Stop();
    animationIndex = 0;
    if (CinematicRigAnimation* clone = cinematicAnimation.Get()) {
        // Forgets the copy before stopping it, so a Complete reached from here finds no rig and
        // reports nothing.
        cinematicAnimation = nullptr;
        clone->StopAnimation();
        engine::Destroy(clone->gameObject());
    }
    SetActive(false);
}

// The index, the active state and the rig reference are cleared before the callback, because a
// listener may start the next entry on this panel; clearing them afterwards would hide that entry.
void DialogueCinematicPanel::Complete() {
    CinematicRigAnimation* clone = cinematicAnimation.Get();
    if (clone == nullptr) return;  // ended already: a skip after the chain's own end
    animationIndex = 0;
    SetActive(false);
    cinematicAnimation = nullptr;
    clone->StopAnimation();
    engine::Destroy(clone->gameObject());
    if (onDialogueComplete && dialogueData != nullptr) onDialogueComplete(dialogueData);
}

DialogueCinematicPanel& DialogueCinematicPanel::Template(engine::GameObject& parent) {
    DialogueCinematicPanel& panel =
        DialoguePanelRoot::Make(parent, "DialogueCinematicPanel", engine::Color(0.06f, 0.05f, 0.09f, 1.0f),
                                &DialogueCinematicPanel::OnScreenTap);
    engine::GameObject& root = panel.gameObject();
    panel.tapButton = root.GetComponent<engine::Button>();
    engine::GameObject& band = PopupBuilder::AnchoredPanel(root, "CaptionBand", {0.0f, 0.06f}, {1.0f, 0.24f},
                                                           engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    // Lets presses on the caption band through to the button that fills the panel.
    band.GetComponent<engine::Image>()->raycastTarget = false;
    panel.cinematicDialogue = &PopupBuilder::AnchoredLabel(band, "Caption", "", {0.06f, 0.1f}, {0.94f, 0.9f},
                                                           30.0f, engine::Color::White());
    engine::Text& marker =
        PopupBuilder::AnchoredLabel(root, "ContinueButton", "Tap to continue", {0.5f, 0.01f}, {0.96f, 0.06f},
                                    22.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.8f));
    panel.continueButton = &marker.gameObject();
    marker.gameObject().SetActive(false);
    return panel;
}

}  // namespace game
