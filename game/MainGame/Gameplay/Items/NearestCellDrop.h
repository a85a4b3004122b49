#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

class BaseItem;
class Cell;

/// How a tapped source or chest puts what it gives on the board: into the
/// free cell nearest to it, or, when the board has none, a "Board is full!"
/// toast at the item and the board's shake, with nothing spent. Also the
/// energy a tap may cost, and the rewards a breaking source leaves in its
/// freed cell. Stateless.
class NearestCellDrop final {
public:

    /// True when the board has a free cell; else the toast and the shake.
    static bool HasRoom(BaseItem& item);
    /// itemId into the free cell nearest to from, flying there from it.
    static void Drop(const std::string& itemId, Cell& from);

    /// The energy handler's enough-check for one "Energy"; the wallet's own amount while no handler runs.
    static bool HaveEnoughEnergy();
    /// Out of energy: the energy handler's offer of more (logged under kind when there is none).
    static void OfferEnergy(const std::string& kind);
    /// Takes one "Energy" from the wallet, the counters following.
    static void PayEnergy();
    /// Tells the action bus that one "Energy" made an item at cell.
    static void ReportSpawnByEnergy(const engine::Weak<Cell>& cell);

    /// A source breaks into rewards: it stops taking taps, leaves its cell and
    /// the board for good, then the first reward goes into the freed cell and
    /// the others into the free cells nearest to it while there are any.
    /// The source is gone when this returns.
    static void BreakInto(BaseItem& source, std::vector<ComponentId> rewards);
};

}  // namespace game
