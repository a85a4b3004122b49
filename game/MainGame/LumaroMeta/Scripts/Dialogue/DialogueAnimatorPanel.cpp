/*
 * Shows one animator entry at a time by cloning its scene template under the panel and tearing the
 * clone down when the entry ends. SetPanel makes the clone and hands it OnDialogueSkip as its
 * completion, so a finished scene and a skipped one leave by the same path. OnViewHide removes the
 * clone too, but reports nothing.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAnimatorPanel.h"

#include "engine/ui/RectTransform.h"

namespace game {

void DialogueAnimatorPanel::SetPanel(const Entry& entry) {
    SetActive(true);
    dialogueData = entry;
    auto animator = std::dynamic_pointer_cast<const AnimatorDialogueDataSo>(entry);
    if (animator == nullptr || animator->dialogueAnimatorAnimation == nullptr) return;
    engine::GameObject& clone = engine::Instantiate(*animator->dialogueAnimatorAnimation, &gameObject());
    DialogueAnimatorAnimation* scene = clone.GetComponent<DialogueAnimatorAnimation>();
    dialogueAnimatorAnimation = scene;
    if (scene == nullptr) return;
    // The scene holds only a weak reference to the panel, so a completion that comes after the
    // panel is gone does nothing.
    scene->Init(animator, [weak = engine::Weak<DialogueAnimatorPanel>(this)] {
        if (DialogueAnimatorPanel* panel = weak.Get()) panel->OnDialogueSkip();
    });
}

void DialogueAnimatorPanel::SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void DialogueAnimatorPanel::OnDialogueSkip() {
    DialogueAnimatorAnimation* scene = dialogueAnimatorAnimation.Get();
    if (scene == nullptr) return;  // ended already
    // This entry's copy goes before the view moves on: the callback may start
    // the next animator entry, whose copy then takes the field.
    dialogueAnimatorAnimation = nullptr;
    scene->gameObject().SetActive(false);
    engine::Destroy(scene->gameObject());
    // The panel hides before the callback, not after: a callback that calls SetPanel for the next
    // entry would otherwise have its panel switched off again.
    SetActive(false);
    if (onDialogueComplete && dialogueData != nullptr) onDialogueComplete(dialogueData);
}

void DialogueAnimatorPanel::OnViewHide() {
    if (DialogueAnimatorAnimation* scene = dialogueAnimatorAnimation.Get()) {
        dialogueAnimatorAnimation = nullptr;
        scene->gameObject().SetActive(false);
        engine::Destroy(scene->gameObject());
    }
    SetActive(false);
}

DialogueAnimatorPanel& DialogueAnimatorPanel::Template(engine::GameObject& parent) {
    engine::GameObject& root = engine::GameObject::Create("DialogueAnimatorPanel", &parent);
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetStretch();
    return root.AddComponent<DialogueAnimatorPanel>();
}

}  // namespace game
