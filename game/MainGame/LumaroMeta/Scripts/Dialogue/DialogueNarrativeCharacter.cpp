#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueNarrativeCharacter.h"

namespace game {

void DialogueNarrativeCharacter::InitializeCharacter(
    const NarrativeDialogueData::NarrativeCharacter& character) {
    characterId = character.characterId;
    if (engine::Image* image = characterImage.Get()) image->SetSprite(character.characterSprite);
}

void DialogueNarrativeCharacter::SetCharacter(bool shown, const NarrativeDialogueData::NarrativeData& line) {
    if (!shown) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const float scale = characterId.stringId == line.characterId.stringId ? 1.0f : listenerScale;
    transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace game
