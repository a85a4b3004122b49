#pragma once

namespace game {

/// The ad locations whose rewarded ads are capped. Saved as their number.
enum class AdLocation {
    None = 0,
    Bubble = 1,
    EnergyPopup = 2,
    SourceCooldown = 3,
    FlashSale = 4,
    HotPlate = 5,
};

}  // namespace game
