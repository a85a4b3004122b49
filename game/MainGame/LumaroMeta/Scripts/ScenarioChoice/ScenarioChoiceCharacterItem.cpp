#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceCharacterItem.h"

#include <utility>

#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

void ScenarioChoiceCharacterItem::Init(int itemIndex, std::function<void(int)> click) {
    index = itemIndex;
    onClick = std::move(click);
}

void ScenarioChoiceCharacterItem::SetSlotData(const ScenarioAssetDataSO& entry) {
    bool unlocked = false;
    if (LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance()) {
        const std::deque<ScenarioSaveData>& saved = save->PlayerData().scenariosData;
        const int number = index + 1;  // read without adding a record
        unlocked = number >= 1 && number <= static_cast<int>(saved.size()) && saved[number - 1].IsUnlocked;
    }
    if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(!unlocked);
    if (engine::Image* image = characterImage.Get()) image->SetSprite(entry.characterSprite);
    if (engine::Text* name = characterNameText.Get()) name->SetText(entry.characterName);
}

void ScenarioChoiceCharacterItem::OnButtonClick() {
    if (onClick) onClick(index);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace game
