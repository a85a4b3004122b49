/*
 * Keeps a scrolling history of dialogue boxes, adding one for each entry, and ends entries by tap
 * or by auto play. SetPanel builds the box, lays out the history and scrolls down to it. Once the
 * box has appeared, it either starts auto play or sets isTapped, which lets the next tap complete
 * the entry; a tap before that only hurries the box. CompleteEntry clears the history when no
 * entry follows, while a skip or a hiding view clears it without reporting completion. Init must
 * run before SetPanel, since it fills the table of box templates.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueChatPanel.h"

#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Analytics/DialogueAnalytics.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueTemplateParts.h"
#include "game/MainGame/Managers/GameManager.h"

namespace game {

void DialogueChatPanel::Init(Completion onComplete) {
    onDialogueComplete = std::move(onComplete);
    // The table points at this panel's own members and the templates are read only in SetPanel. A
    // kind that is not listed here, or whose template has no builder, makes SetPanel throw.
    boxPrefabs = {{DialogueKind::Chat, &chatBoxPrefab}, {DialogueKind::Image, &imageBoxPrefab}};
}

void DialogueChatPanel::SetActive(bool active) {
    if (gameObject().activeSelf() != active) gameObject().SetActive(active);
}

void DialogueChatPanel::SetPanel(const Entry& entry) {
    SetActive(true);
    dialogueData = entry;
    isTapped = false;
    const engine::Template* prefab = nullptr;
    for (const auto& [type, candidate] : boxPrefabs)
        if (type == entry->kind && candidate != nullptr && candidate->build) {
            prefab = candidate;
            break;
        }
    if (prefab == nullptr)
        throw std::runtime_error(std::string("No ChatBox Found For Given Type ") +
                                 DialogueKindName(entry->kind));
    engine::GameObject* parent = dialogueBoxParent.Get();
    IDialogueBox* box =
        engine::Instantiate(*prefab, parent != nullptr ? parent : &gameObject()).GetComponent<IDialogueBox>();
    if (box == nullptr)
        throw std::runtime_error(std::string("The box template of ") + DialogueKindName(entry->kind) +
                                 " has no box");
    box->ShowBox(entry);
    boxList.emplace_back(box);
    currentBox = box;
    engine::Weak<DialogueChatPanel> self(this);
    // The box's action differs by entry: auto play goes on to completion by itself, while
    // otherwise the panel just becomes ready for the completing tap.
    if (entry->canAutoPlay) {
        box->SetPostAnimAction([self] {
            if (DialogueChatPanel* panel = self.Get()) panel->AutoPlay();
        });
    } else {
        box->SetPostAnimAction([self] {
            if (DialogueChatPanel* panel = self.Get()) panel->isTapped = true;
        });
    }
    // The spacer goes behind the new box, because LayoutHistory places the children in sibling
    // order.
    if (engine::GameObject* offset = offsetTransform.Get()) offset->SetAsLastSibling();
    // Layout comes before scrolling, so that the content has already grown by the new box.
    LayoutHistory();
    ScrollToBottom();
}

void DialogueChatPanel::AutoPlay() {
    // A second request while one is pending is dropped, so the wait does not complete the entry
    // twice.
    if (!autoPlayRoutine.Running()) autoPlayRoutine = StartCoroutine(AutoPlayStep());
}

engine::Routine DialogueChatPanel::AutoPlayStep() {
    // Waiting a frame lets the box's own routine return first; completing at once could destroy
    // the box from inside it.
    co_await engine::NextFrame();
    // The handle is dropped before completing, so a skip made from the callback does not stop the
    // routine that is running it.
    autoPlayRoutine = {};
    CompleteEntry();
}

void DialogueChatPanel::CompleteEntry() {
    // The local copy keeps the finished entry alive and unchanged even if the callback sets the
    // next one.
    Entry finished = dialogueData;
    if (finished == nullptr) return;
    // No next entry, or one that no longer exists, ends the history. This comes before the
    // callback, so a dialogue started from there begins with an empty list.
    if (finished->nextDialogueData.lock() == nullptr) EndHistory();
    if (onDialogueComplete) onDialogueComplete(finished);
}

void DialogueChatPanel::EndHistory() {
    SetActive(false);
    for (const engine::Weak<IDialogueBox>& box : boxList)
        if (IDialogueBox* live = box.Get()) live->Destroy();
    boxList.clear();
    currentBox.Reset();
}

void DialogueChatPanel::OnDialogueSkip() {
    // A pending auto play must not complete an entry that has been skipped.
    autoPlayRoutine.Stop();
    EndHistory();
}

void DialogueChatPanel::OnViewHide() {
    if (!boxList.empty()) EndHistory();
}

// Boxes stand top to bottom in the order they came, the spacer last; the
// content grows to hold them.
void DialogueChatPanel::LayoutHistory() {
    engine::GameObject* parent = dialogueBoxParent.Get();
    if (parent == nullptr) return;
    // Offsets run downwards from the content's top. Taking a spacing of 10 as an example, two
    // boxes 170 tall go to -95 and -275 and the 40 tall spacer to -390, which leaves y at -420 and
    // makes the content 420 tall.
    float y = -kBoxSpacing;
    for (engine::GameObject* child : parent->Children()) {
        engine::RectTransform* rect = child->GetComponent<engine::RectTransform>();
        if (rect == nullptr || !child->activeSelf()) continue;
        // A child counts only if a live box in boxList sits on it. Boxes dropped by EndHistory may
        // still be under the parent and must take up no room; the spacer has no box and is let
        // through by name.
        bool gone = true;
        for (const engine::Weak<IDialogueBox>& box : boxList)
            if (IDialogueBox* live = box.Get();
                live != nullptr && &live->GetBehaviour().gameObject() == child)
                gone = false;
        if (gone && child != offsetTransform.Get()) continue;
        const float height = rect->sizeDelta().y;
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetAnchoredPosition({0.0f, y - height / 2.0f});
        y -= height + kBoxSpacing;
    }
    if (engine::RectTransform* content = parent->GetComponent<engine::RectTransform>())
        content->SetSizeDelta({content->sizeDelta().x, -y});
}

void DialogueChatPanel::ScrollToBottom() {
    // Otherwise an earlier scroll would move the same position at the same time.
    scrollRoutine.Stop();
    scrollRoutine = StartCoroutine(ScrollDown());
}

engine::Routine DialogueChatPanel::ScrollDown() {
    engine::ScrollRect* scroll = scrollRect.Get();
    float position = scroll != nullptr ? scroll->verticalNormalizedPosition() : 0.0f;
    // Zero is the bottom. The step is scaled by frame time, so the speed does not depend on the
    // frame rate; without a scroll rect the position starts at 0 and the loop is skipped.
    while (position > 0.0f) {
        position -= kScrollSpeed * static_cast<float>(engine::Time::DeltaTime());
        if (engine::ScrollRect* live = scrollRect.Get()) live->SetVerticalNormalizedPosition(position);
        co_await engine::NextFrame();
    }
    scrollRoutine = {};
}

void DialogueChatPanel::OnPointerDown(engine::PointerEventData& eventData) {
    StartCoroutine(WaitForRelease(eventData.position));
}

engine::Routine DialogueChatPanel::WaitForRelease(engine::Vector2 pressedAt) {
    while (engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonUp(0))
        co_await engine::NextFrame();
    const engine::Vector3 released = engine::Input::mousePosition();
    const float dx = released.x - pressedAt.x;
    const float dy = released.y - pressedAt.y;
    // Compares squared distance, so the limit is 0.00001 units: a press that moves even one pixel
    // is a drag of the history, not a tap.
    if (dx * dx + dy * dy < 1e-10f) OnTap();
}

void DialogueChatPanel::OnTap() {
    if (dialogueData == nullptr) return;
    // Reported for both kinds of tap, the one that hurries the box and the one that completes the
    // entry.
    DialogueAnalytics::DialogueContinueButtonClickEvent(GameManager::MetaScenarioIndex,
                                                        dialogueData->id.stringId);
    if (isTapped) {
        CompleteEntry();
        return;
    }
    // Set here because ActivateImmediate stops the box's routine, whose action would otherwise
    // have set it. For an auto play entry this means that it now waits for another tap.
    isTapped = true;
    if (IDialogueBox* box = currentBox.Get()) box->ActivateImmediate();
}

DialogueChatPanel& DialogueChatPanel::Template(engine::GameObject& parent, engine::Template chatBox,
                                               engine::Template imageBox) {
    using Parts = DialogueTemplateParts;
    engine::GameObject& object = Parts::Fill(parent, "DialogueChatPanel");
    // Takes every press on the panel, over the view's backdrop.
    object.AddComponent<engine::Image>().color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    DialogueChatPanel& panel = object.AddComponent<DialogueChatPanel>();
    panel.chatBoxPrefab = std::move(chatBox);
    panel.imageBoxPrefab = std::move(imageBox);
    engine::GameObject& list = Parts::Rect(object, "History", {0.0f, -70.0f}, {520.0f, 700.0f});
    list.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = engine::GameObject::Create("Content", &list);
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored and pivoted at the top edge, the content grows downwards when LayoutHistory sets
    // its height, and it keeps the list's width.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    // The spacer leaves free room below the newest box.
    engine::GameObject& offset = Parts::Rect(content, "Offset", {0.0f, 0.0f}, {10.0f, 40.0f});
    engine::ScrollRect& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.viewport = list.GetComponent<engine::RectTransform>();
    scroll.content = &contentRect;
    panel.dialogueBoxParent = &content;
    panel.offsetTransform = &offset;
    panel.scrollRect = &scroll;
    object.SetActive(false);
    return panel;
}

}  // namespace game
