/*
 * Plays a two-portrait conversation line by line. SetPanel fills the background and portraits,
 * then SetDialogue shows the line at index and starts TypeLine. The index stays on a line while it
 * types and moves on once the whole text is shown, whether TypeLine ran out or ShowWholeLine cut
 * it short. OnScreenTap reads that state to choose between finishing the text, showing the next
 * line and completing the entry. Complete and OnViewHide rewind the index, which SetPanel leaves
 * alone.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueNarrativePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelRoot.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueTyping.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {

// Null when no entry is set or the entry is of another kind.
const NarrativeDialogueData* DialogueNarrativePanel::Narrative() const {
    return dynamic_cast<const NarrativeDialogueData*>(dialogueData.get());
}

void DialogueNarrativePanel::SetPanel(const Entry& entry) {
    dialogueData = entry;
    const NarrativeDialogueData* narrative = Narrative();
    if (narrative == nullptr) return;
    if (engine::Image* image = background.Get()) image->SetSprite(narrative->background);
    SetActive(true);
    if (DialogueNarrativeCharacter* left = leftCharacter.Get())
        left->InitializeCharacter(narrative->leftCharacter);
    if (DialogueNarrativeCharacter* right = rightCharacter.Get())
        right->InitializeCharacter(narrative->rightCharacter);
    // Comes after the portraits are initialized, because SetCharacter compares the line's speaker
    // with the ids stored there.
    SetDialogue();
}

void DialogueNarrativePanel::SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

// An index outside the lines leaves the panel as it is, which also covers an entry with no lines.
void DialogueNarrativePanel::SetDialogue() {
    const NarrativeDialogueData* narrative = Narrative();
    if (narrative == nullptr || index < 0 || index >= static_cast<int>(narrative->narratives.size())) return;
    const NarrativeDialogueData::NarrativeData& line = narrative->narratives[index];
    if (engine::Text* name = characterName.Get()) name->SetText(line.characterId.stringId);
    if (engine::Image* base = characterNameBase.Get()) {
        if (DialogueManager* dialogues = DialogueManager::Instance())
            base->color = dialogues->GetCharacterColor(line.characterId.stringId);
    }
    // Ends the previous line's typing first, so two routines never write to the same text or both
    // advance the index.
    animationRoutine.Stop();
    animationRoutine = StartCoroutine(TypeLine());
    if (DialogueNarrativeCharacter* left = leftCharacter.Get())
        left->SetCharacter(line.hasLeftCharacter, line);
    if (DialogueNarrativeCharacter* right = rightCharacter.Get())
        right->SetCharacter(line.hasRightCharacter, line);
}

// Indexes without a check of its own, since SetDialogue has tested the entry and the index before
// starting it.
engine::Routine DialogueNarrativePanel::TypeLine() {
    const NarrativeDialogueData* narrative = Narrative();
    DialogueTyping::Begin(dialogueText, narrative->narratives[index].dialogue);
    while (DialogueTyping::ShowNext(dialogueText))
        co_await engine::WaitSeconds(typingDelay);
    // Reached only when the text ran out by itself; a stopped routine leaves the step to
    // ShowWholeLine.
    ++index;
}

void DialogueNarrativePanel::ShowWholeLine() {
    // Stopped first so that TypeLine cannot add its own increment, which would skip a line.
    animationRoutine.Stop();
    DialogueTyping::ShowAll(dialogueText);
    ++index;
}

void DialogueNarrativePanel::OnScreenTap() {
    const NarrativeDialogueData* narrative = Narrative();
    if (narrative == nullptr) return;
    if (index >= static_cast<int>(narrative->narratives.size())) {
        Complete();
    } else if (!IsTyping()) {
        SetDialogue();
    } else {
        ShowWholeLine();
    }
}

void DialogueNarrativePanel::OnDialogueSkip() {
    // A routine left running could still advance the index after Complete has zeroed it, and the
    // next entry would start past its first line.
    animationRoutine.Stop();
    Complete();
}

// Resets like Complete but does not call onDialogueComplete, so a hidden view does not move the
// dialogue on.
void DialogueNarrativePanel::OnViewHide() {
    animationRoutine.Stop();
    index = 0;
    SetActive(false);
}

void DialogueNarrativePanel::Complete() {
    // Index and visibility are reset before the callback, because a listener may hand this panel
    // its next entry, which starts typing at index.
    index = 0;
    SetActive(false);
    if (onDialogueComplete && dialogueData != nullptr) onDialogueComplete(dialogueData);
}

namespace {

DialogueNarrativeCharacter& Portrait(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    engine::GameObject& object =
        PopupBuilder::AnchoredPanel(parent, name, anchorMin, anchorMax, engine::Color::White());
    engine::Image& image = *object.GetComponent<engine::Image>();
    image.preserveAspect = true;
    // The portrait takes no presses, so a tap on it still reaches the panel's root.
    image.raycastTarget = false;
    return DialogueNarrativeCharacter::AddTo(object);
}

}  // namespace

DialogueNarrativePanel& DialogueNarrativePanel::Template(engine::GameObject& parent) {
    DialogueNarrativePanel& panel =
        DialoguePanelRoot::Make(parent, "DialogueNarrativePanel", engine::Color(0.1f, 0.08f, 0.12f, 1.0f),
                                &DialogueNarrativePanel::OnScreenTap);
    engine::GameObject& root = panel.gameObject();

    engine::GameObject& picture =
        PopupBuilder::AnchoredPanel(root, "Background", {0.0f, 0.0f}, {1.0f, 1.0f}, engine::Color::White());
    engine::Image* pictureImage = picture.GetComponent<engine::Image>();
    pictureImage->raycastTarget = false;
    panel.background = pictureImage;
    // The two portraits overlap between 0.45 and 0.55 of the width, and both stand on the dialogue
    // box's top edge at 0.3.
    panel.leftCharacter = &Portrait(root, "LeftCharacter", {0.0f, 0.3f}, {0.55f, 0.78f});
    panel.rightCharacter = &Portrait(root, "RightCharacter", {0.45f, 0.3f}, {1.0f, 0.78f});

    engine::GameObject& box = PopupBuilder::AnchoredPanel(root, "DialogueBox", {0.04f, 0.06f}, {0.96f, 0.3f},
                                                          PopupBuilder::kPanelColour);
    box.GetComponent<engine::Image>()->raycastTarget = false;
    UISkin::Panel(*box.GetComponent<engine::Image>());
    panel.dialogueText =
        &PopupBuilder::AnchoredLabel(box, "DialogueText", "", {0.06f, 0.08f}, {0.94f, 0.78f}, 28.0f);
    // Made after the box and spanning 0.28 to 0.34 of the height, so the name plate straddles the
    // box's top edge; SetDialogue tints it per speaker.
    engine::GameObject& nameBase = PopupBuilder::AnchoredPanel(root, "CharacterNameBase", {0.06f, 0.28f},
                                                               {0.5f, 0.34f}, engine::Color::White());
    engine::Image* nameImage = nameBase.GetComponent<engine::Image>();
    nameImage->raycastTarget = false;
    UISkin::Button(*nameImage);
    panel.characterNameBase = nameImage;
    panel.characterName = &PopupBuilder::AnchoredLabel(nameBase, "CharacterName", "", {0.0f, 0.0f},
                                                       {1.0f, 1.0f}, 26.0f, engine::Color::White());
    return panel;
}

}  // namespace game
