#pragma once
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/BaseItemUnlock.h"

namespace game {

/// An unlock bought elsewhere; the choice itself treats it as free.
class PurchaseItemUnlock final : public BaseItemUnlock {
public:
    void TryUnlockItem(std::function<void(bool)> onTryUnlock) override {
        if (onTryUnlock) onTryUnlock(true);
    }
    PurchaseType GetUnlockType() const override { return PurchaseType::Free; }
    std::string GetUnlockCost() const override { return "Free"; }
};

}  // namespace game
