#pragma once

namespace game {

/// The reward ids of the wallet's amounts. An id is part of every player's
/// save: never change a value, only add new ones.
struct CurrencyConstants final {
    static constexpr const char* COIN = "Coin";
    static constexpr const char* GEM = "Gem";
    static constexpr const char* NOTE = "Note";
    static constexpr const char* XP_POINT = "XP Point";
    static constexpr const char* XP_LEVEL = "XP Level";
    static constexpr const char* ENERGY = "Energy";

    struct EventToken final {
        static constexpr const char* Halloween = "HalloweenToken";
        static constexpr const char* HotPlate = "HotPlateTicket";
    };
    struct Booster final {
        static constexpr const char* InfiniteEnergy = "InfiniteEnergy";
    };
};

}  // namespace game
