/*
 * Purchase data that carries no fields: its kind alone says nothing is paid.
 */
#pragma once
#include "game/MainGame/Shop/BasePurchaseDataSO.h"

namespace game {

/// Taken for nothing.
class FreePurchaseDataSO final : public BasePurchaseDataSO {
public:
    game::PurchaseType PurchaseType() const override { return game::PurchaseType::Free; }
};

}  // namespace game
