#pragma once
#include <functional>
#include <memory>

#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The story's dialogues: the loaded scenario's trees and who speaks them.
/// One per game, on the persistent scene. Trees play through DialogueView.
class DialogueManager final : public Manager<DialogueManager> {
public:
    ComponentId initialDialogue;  // the tree a new scenario opens with

    /// Plays the opening tree of a newly opened scenario.
    void PlayInitialDialogue();
    /// Plays the tree bound to a completed segment, then runs onComplete (may
    /// be empty); at once when no tree is bound.
    void CheckForSegmentCompleteDialogue(int segmentIndex, std::function<void()> onComplete);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueManager>(*this);
    }

private:
    /// Starts a tree through the dialogue view; onComplete runs when it has ended.
    void StartDialogue(const ComponentId& treeId, std::function<void()> onComplete);
};

}  // namespace game
