#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// A tester's quick button that puts one item of a fixed kind into the first
/// empty cell of the board. Its item and kind come from the tester tools'
/// content. Lives on its button in the board's tester panel.
class ItemSpawnButton final : public engine::Behaviour {
public:
    ItemType itemType = ItemType::None;
    ComponentId id;

    void OnButtonClick();

    /// A labelled button centred at position in the parent.
    static ItemSpawnButton& Template(engine::GameObject& parent, const std::string& label,
                                     engine::Vector2 position, const std::string& itemId, ItemType itemType);
};

}  // namespace game
