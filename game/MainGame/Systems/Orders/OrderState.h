#pragma once

namespace game {

/// How far one standing order is; also the sort key of the cards in the
/// strip (higher first). Stored as its integer nowhere: orders are rebuilt
/// from their level at each board entry.
enum class OrderState {
    None = 0,                       // new, not checked yet
    Incomplete = 1,                 // no item ready
    PartiallyComplete = 2,          // some ready, unchanged by the last check
    RecentlyPartiallyComplete = 3,  // some ready, the last check changed one
    FullyComplete = 4,              // all ready, unchanged by the last check
    RecentlyFullyComplete = 5,      // all ready, the last check changed one
    Served = 6,
};

}  // namespace game
