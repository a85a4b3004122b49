/*
 * Builds a tester button that spawns one preset item and kind. Template makes the button first,
 * attaches this component to it, stores the item and kind there, and only then connects the click.
 * A click goes through OnButtonClick to the static spawn of TempUICallBackManager, so no spawner
 * panel needs to exist.
 */
#include "game/MainGame/Debug/Core/ItemSpawnButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Debug/Core/TempUICallBackManager.h"
#include "game/MainGame/Debug/DebugPanelBuilder.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void ItemSpawnButton::OnButtonClick() {
    TempUICallBackManager::SpwanItem(id.stringId, itemType);
}

ItemSpawnButton& ItemSpawnButton::Template(engine::GameObject& parent, const std::string& label,
                                           engine::Vector2 position, const std::string& itemId,
                                           ItemType itemType) {
    engine::Button& button = PopupBuilder::LabelledButton(parent, "Spawn_" + itemId, label, position,
                                                          {160.0f, DebugPanelBuilder::kRowHeight},
                                                          PopupBuilder::kQuietButtonColour, {});
    if (engine::GameObject* caption = button.gameObject().Find("Label"))
        if (engine::Text* text = caption->GetComponent<engine::Text>()) text->SetFontSize(20.0f);
    ItemSpawnButton& spawn = button.gameObject().AddComponent<ItemSpawnButton>();
    spawn.id = ComponentId(itemId);
    spawn.itemType = itemType;
    // The listener holds a weak reference, so a click after the component is gone does nothing.
    // Item and kind are read at click time.
    button.onClick.AddListener(&spawn, [weak = engine::Weak<ItemSpawnButton>(&spawn)] {
        if (ItemSpawnButton* target = weak.Get()) target->OnButtonClick();
    });
    return spawn;
}

}  // namespace game
