#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vector.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialogueBox.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"

namespace game {

class DialogueView;

/// The dialogue view's panel of chat lines and pictures: a scrolling
/// history of boxes, the newest at the bottom. A line waits for a tap once
/// its box has appeared (a tap before that makes it appear at once); an
/// auto-play line moves on by itself one frame after appearing. The history
/// stays while other panels show entries between chat lines, and ends with
/// the last chat line of a tree, a skip or the view's hide. A press that
/// moves before its release (a scroll of the history) is no tap.
class DialogueChatPanel final : public engine::Behaviour,
                                public IDialoguePanel,
                                public engine::IPointerDownHandler {
public:
    static constexpr float kScrollSpeed = 3.5f;  // normalized positions per second
    static constexpr float kBoxSpacing = 14.0f;

    engine::Template chatBoxPrefab;
    engine::Template imageBoxPrefab;
    engine::Weak<engine::GameObject> dialogueBoxParent;  // the scroll view's content
    engine::Weak<engine::ScrollRect> scrollRect;
    engine::Weak<engine::GameObject> offsetTransform;  // spacer after the newest box
    std::vector<std::pair<DialogueKind, const engine::Template*>> boxPrefabs;
    std::vector<engine::Weak<IDialogueBox>> boxList;  // oldest first
    Completion onDialogueComplete;
    engine::Weak<IDialogueBox> currentBox;
    Entry dialogueData;
    engine::RoutineHandle autoPlayRoutine;
    engine::RoutineHandle scrollRoutine;
    bool isTapped = false;  // the newest box has appeared: the next tap completes the entry

    bool IsValidData(DialogueKind kind) const override {
        return kind == DialogueKind::Chat || kind == DialogueKind::Image;
    }
    void Init(Completion onComplete) override;
    /// Throws std::runtime_error "No ChatBox Found For Given Type <kind>" without a box template of the kind.
    void SetPanel(const Entry& entry) override;
    void SetActive(bool active) override;
    void OnDialogueSkip() override;
    Entry DialogueData() const override { return dialogueData; }
    void OnViewHide() override;

    void OnPointerDown(engine::PointerEventData& eventData) override;

    /// The panel's object with its scroll view, under the view's root; its
    /// boxes are copies of the chat box and picture box templates.
    static DialogueChatPanel& Template(engine::GameObject& parent, engine::Template chatBox,
                                       engine::Template imageBox);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueChatPanel>(*this);
    }

private:
    void AutoPlay();
    void CompleteEntry();
    void EndHistory();
    void LayoutHistory();
    void ScrollToBottom();
    engine::Routine AutoPlayStep();
    engine::Routine ScrollDown();
    engine::Routine WaitForRelease(engine::Vector2 pressedAt);
    void OnTap();
};

}  // namespace game
