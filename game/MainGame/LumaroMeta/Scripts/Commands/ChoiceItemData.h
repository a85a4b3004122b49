#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemData.h"
#include "game/MainGame/Shop/PurchaseType.h"

namespace game {

/// One look a choice task offers, as the choice popup shows it.
struct ChoiceItemData {
    int ChoiceIndex = 0;      // position in the command's full item list
    bool IsUnlocked = false;  // saved as unlocked, or free of any unlock
    std::string UnlockValue;  // the unlock's cost text; empty without one
    engine::SpritePtr ChoiceSprite;
    game::ItemData ItemData;
    game::PurchaseType PurchaseType = game::PurchaseType::None;
    bool IsPresentlySet = false;  // the look shown on the entity now

    void UpdateSelectionState(const std::string& assetId) {
        IsPresentlySet = ItemData.LumaroAssetId().Id() == assetId;
    }
};

}  // namespace game
