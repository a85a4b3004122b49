#pragma once
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The energy purchase popup of the gameplay registry, shown when a payment
/// in energy falls short. For now a plain view; the energy feature completes
/// it with its prices, ad button and back-key handling.
class EnergyPurchaseView final : public BaseView {};

}  // namespace game
