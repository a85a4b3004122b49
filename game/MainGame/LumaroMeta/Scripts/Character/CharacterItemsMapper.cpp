/*
 * Binds item effects to character bones through the bone mapper, which must have gathered its
 * bones before OnCharacterInit runs here.
 */
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemsMapper.h"

#include "engine/material/Renderer.h"

namespace game {

void CharacterItemsMapper::OnCharacterInit(CharacterItemBoneMapper& boneMapper) {
    _boneMapper = &boneMapper;
    MapIBoneItemTargets();
}

void CharacterItemsMapper::MapIBoneItemTargets() {
    InitializeTargets<engine::Renderer>();
    InitializeTargets<engine::Transform>();
}

}  // namespace game
