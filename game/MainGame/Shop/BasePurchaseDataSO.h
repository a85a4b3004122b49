#pragma once
#include "game/MainGame/Shop/PurchaseType.h"

namespace game {

/// Authored price of a card, an offer or a story choice; each kind says how it is paid.
class BasePurchaseDataSO {
public:
    virtual ~BasePurchaseDataSO() = default;
    virtual game::PurchaseType PurchaseType() const = 0;
};

}  // namespace game
