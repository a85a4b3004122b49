#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"

#include "engine/core/Log.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DialogueView::SetView(const std::string& treeId, std::function<void()> onComplete) {
    _dialogueTreeId = treeId;
    engine::Log::Warning("DialogueView: dialogue trees are not played yet; '" + treeId + "' goes by");
    if (onComplete) onComplete();
}

DialogueView& DialogueView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("DialogueView", canvas);
    return root.AddComponent<DialogueView>();
}

}  // namespace game
