#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"

namespace game {

/// A box of the chat history: a chat line or a picture. The chat panel
/// clones a box template per entry and keeps the clones until the history ends.
class IDialogueBox {
public:
    virtual ~IDialogueBox() = default;

    virtual engine::Behaviour& GetBehaviour() = 0;
    /// The entry kind the box shows.
    virtual DialogueKind Type() const = 0;
    virtual void ShowBox(const IDialoguePanel::Entry& dialogueData) = 0;
    /// Finishes appearing at once; the action handed over then never runs.
    virtual void ActivateImmediate() = 0;
    /// The action to run once the box has appeared.
    virtual void SetPostAnimAction(std::function<void()> action) = 0;
    /// Removes the box's object.
    virtual void Destroy() = 0;
};

}  // namespace game
