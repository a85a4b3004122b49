#pragma once

namespace game {

/// The ad locations whose rewarded ads are capped per time window. Stored
/// and configured as the number: never change one.
enum class AdLocation : int {
    None = 0,
    Bubble = 1,
    EnergyPopup = 2,
    SourceCooldown = 3,
    FlashSale = 4,
    HotPlate = 5,
};

}  // namespace game
