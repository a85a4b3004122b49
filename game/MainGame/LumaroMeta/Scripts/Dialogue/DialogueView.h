#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The popup that plays one dialogue tree; the one way to start a dialogue.
/// The story's dialogue trees are not played in the game yet: a tree asked
/// for is logged and its completion runs at once, so that whoever waits on a
/// dialogue goes on. A view of GameplayUIManager; lives as long as its object.
class DialogueView final : public BaseView {
public:
    std::string _dialogueTreeId;  // the tree asked for last

    /// Plays the tree, then runs onComplete (once).
    void SetView(const std::string& treeId, std::function<void()> onComplete);

    /// Builds the view, inactive, under the canvas object.
    static DialogueView& Template(engine::GameObject& canvas);
};

}  // namespace game
