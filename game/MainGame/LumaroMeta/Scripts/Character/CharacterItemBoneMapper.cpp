/*
 * Indexes the figure's bones by object name for lookup by the item effects' binding. The map is
 * rebuilt at each initialisation and holds weak references, so a bone added or renamed later is
 * not found under its new name until the next one.
 */
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemBoneMapper.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace game {

void CharacterItemBoneMapper::OnCharacterInit(engine::GameObject& root) {
    boneNamePair.clear();
    for (CharacterItemBone* bone : root.GetComponentsInChildren<CharacterItemBone>(true)) {
        const std::string& name = bone->gameObject().name();
        if (!boneNamePair.emplace(name, bone).second)
            throw std::invalid_argument("Duplicate bone name '" + name + "' under " + root.name());
    }
}

CharacterItemBone& CharacterItemBoneMapper::GetBoneCharacterBoneByName(const std::string& boneName) const {
    auto found = boneNamePair.find(boneName);
    // A bone destroyed since the gathering counts as not found, just like an unknown name.
    CharacterItemBone* bone = found == boneNamePair.end() ? nullptr : found->second.Get();
    if (bone == nullptr) throw std::out_of_range("Bone not found: " + boneName);
    return *bone;
}

}  // namespace game
