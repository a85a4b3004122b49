#pragma once

namespace game {

/// The kinds of board item. Records store the number, so the values never change.
/// `None` asks for the kind the item's definition names.
enum class ItemType {
    None = 0,
    Simple = 1,
    Source = 2,
    Wrapped = 3,
    Bubble = 4,
    Special = 5,
    Collectable = 6,
    TimerSpecial = 7,
    Package = 8,
    Box = 9,
    Breakable = 10,
    StaticSimpleSource = 11,
    StaticWrappedSource = 12,
    AutomaticStaticSimpleSource = 13,
    SourceCoolDownBooster = 14,
    InfiniteEnergyBooster = 15,
    Balloon = 16,
    NewSimpleSource = 17,
    RewardSelection = 18,
    DogRescueCollectable = 19,
};

}  // namespace game
