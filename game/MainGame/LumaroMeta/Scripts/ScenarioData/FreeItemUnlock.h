#pragma once
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/BaseItemUnlock.h"

namespace game {

/// An unlock that costs nothing: it answers true at once.
class FreeItemUnlock final : public BaseItemUnlock {
public:
    static constexpr const char* FREE = "Free";

    void TryUnlockItem(std::function<void(bool)> onTryUnlock) override {
        if (onTryUnlock) onTryUnlock(true);
    }
    PurchaseType GetUnlockType() const override { return PurchaseType::Free; }
    std::string GetUnlockCost() const override { return FREE; }
};

}  // namespace game
