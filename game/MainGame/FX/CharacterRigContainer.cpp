#include "game/MainGame/FX/CharacterRigContainer.h"

namespace game {

std::shared_ptr<const engine::SkeletonData> CharacterRigContainer::GetCharacterRig(
    const std::string& characterId) const {
    auto found = rigs.find(characterId);
    return found == rigs.end() ? nullptr : found->second;
}

std::shared_ptr<const CharacterRigContainer> CharacterRigContainer::Make(
    const std::vector<ComponentId>& types, const std::string& figureText) {
    auto container = std::make_shared<CharacterRigContainer>();
    for (const ComponentId& type : types) {
        if (container->rigs.contains(type.stringId)) continue;
        container->rigs[type.stringId] =
            engine::SkeletonData::Load(engine::ContentFile::FromText(type.stringId, figureText));
    }
    return container;
}

}  // namespace game
