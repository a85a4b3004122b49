/*
 * Fills one character card from a catalog entry and the player's save, and reports taps by the
 * card's index. Template builds the card and wires its button; Init must then give it the index
 * and action before SetSlotData, which uses the index to find the save record.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceCharacterItem.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {

void ScenarioChoiceCharacterItem::Init(int itemIndex, std::function<void(int)> click) {
    index = itemIndex;
    onClick = std::move(click);
}

// The index counts from 0 and episodes from 1, so index 2 stands for episode 3 and reads saved[2].
// If the save holds only two records, 3 is past the end and the card stays locked, as it does with
// no save at all. The picture and name are set either way.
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
    // The action gets the index from Init, not the episode number, and it runs before the sound.
    if (onClick) onClick(index);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

ScenarioChoiceCharacterItem& ScenarioChoiceCharacterItem::Template(engine::GameObject& parent) {
    engine::GameObject& card = engine::GameObject::Create("CharacterItem", &parent);
    engine::RectTransform& rect = card.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({kWidth, kHeight});
    UISkin::Card(card.AddComponent<engine::Image>());
    ScenarioChoiceCharacterItem& item = card.AddComponent<ScenarioChoiceCharacterItem>();
    item.rectTransform = &rect;
    engine::Button& button = card.AddComponent<engine::Button>();
    button.onClick.AddListener(&item, [weak = engine::Weak<ScenarioChoiceCharacterItem>(&item)] {
        if (ScenarioChoiceCharacterItem* target = weak.Get()) target->OnButtonClick();
    });
    // Builds a square child image that lets taps through, so that a tap on the picture or the lock
    // still reaches the card's button.
    auto picture = [&card](const char* name, engine::Vector2 position, float size) -> engine::Image& {
        engine::GameObject& object = engine::GameObject::Create(name, &card);
        engine::RectTransform& at = object.AddComponent<engine::RectTransform>();
        at.SetSizeDelta({size, size});
        at.SetAnchoredPosition(position);
        engine::Image& image = object.AddComponent<engine::Image>();
        image.preserveAspect = true;
        image.raycastTarget = false;
        return image;
    };
    item.characterImage = &picture("CharacterImage", {0.0f, 12.0f}, 70.0f);
    engine::Text& name =
        PopupBuilder::Label(card, "CharacterName", "", {0.0f, -38.0f}, {kWidth - 6.0f, 24.0f}, 16.0f);
    name.raycastTarget = false;
    item.characterNameText = &name;
    // Shares the picture's centre but is smaller, 44 against 70, so the character still shows
    // around it. Created after the picture to lie over it.
    engine::Image& lock = picture("Lock", {0.0f, 12.0f}, 44.0f);
    lock.SetSprite(engine::SpriteLibrary::Get("Board/Lock"));
    item.lockObject = &lock.gameObject();
    return item;
}

}  // namespace game
