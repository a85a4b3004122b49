#pragma once
#include <array>
#include <memory>

#include "game/MainGame/DragAndDrop/Rule.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class BaseItem;
class Cell;

/// Decides what a drop on a cell does: the rules are tried in order (own
/// cell, empty cell, merge, refusal, push aside) and the first that holds
/// applies; when none does the two items swap. Also opens the boxes beside
/// a cell. A manager of the board; the rules are made when it wakes.
class RuleManager final : public Manager<RuleManager> {
public:
    void CheckOnDropRule(Cell& otherCell, BaseItem* droppedItem);
    void SwapItem(Cell& otherCell, BaseItem& item);
    /// Opens every box above, below, left and right of the cell that stands in area 0 or 1.
    void ClearNearbyBox(Cell& cell);
    /// True when an area with id below 2 lists the cell.
    bool CanOpenBox(const Cell& cell) const;
    bool EmptyCellRule(Cell& cell, BaseItem* droppedItem);
    bool CanStorageToBoardDropRulePass(Cell& cell, BaseItem* droppedItem);
    Rule& StorageUnplaceableRule() { return *_storageUnplaceableRule; }

protected:
    void Awake() override;

private:
    std::array<std::unique_ptr<Rule>, 5> _rules;
    std::unique_ptr<Rule> _storageUnplaceableRule;
};

}  // namespace game
