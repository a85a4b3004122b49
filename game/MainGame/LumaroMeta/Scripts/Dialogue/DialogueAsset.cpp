/*
 * Finds a tree by linear scan; of two trees with the same id, the first wins.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAsset.h"

namespace game {

const DialogueContainer* DialogueAsset::FindTree(const std::string& treeId) const {
    for (const DialogueContainer& tree : dialogueContainers)
        if (tree.treeId.stringId == treeId) return &tree;
    return nullptr;
}

}  // namespace game
