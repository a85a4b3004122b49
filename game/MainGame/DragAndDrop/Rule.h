#pragma once

namespace game {

class BaseItem;
class Cell;

/// One step of the drop chain: whether a drop on a cell is its case, and
/// what it then does. The kinds hold no state; RuleManager owns one of each
/// for the board's lifetime. Each kind is a few lines, so they share this pair.
class Rule {
public:
    virtual ~Rule() = default;
    virtual bool CanApplyRule(Cell& otherCell, BaseItem& item) = 0;
    virtual void ApplyRule(Cell& otherCell, BaseItem& item) = 0;
    /// ApplyRule when CanApplyRule holds; answers the test.
    bool TryApplyRule(Cell& otherCell, BaseItem& item);
};

/// A drop on the item's own cell: it goes back and stays selected.
class SameCellRule final : public Rule {
public:
    bool CanApplyRule(Cell& otherCell, BaseItem& item) override;
    void ApplyRule(Cell& otherCell, BaseItem& item) override;
};

/// A drop on an empty cell: the item moves there and the board is saved.
class EmptyCellRule final : public Rule {
public:
    bool CanApplyRule(Cell& otherCell, BaseItem& item) override;
    void ApplyRule(Cell& otherCell, BaseItem& item) override;
};

/// Two equal mergeable items below their chain's end become the next item.
class MergeRule final : public Rule {
public:
    bool CanApplyRule(Cell& otherCell, BaseItem& item) override;
    void ApplyRule(Cell& otherCell, BaseItem& item) override;
};

/// Wrapped items and boxes take nothing but an equal item (the merge, tried first).
class UnplaceableRule final : public Rule {
public:
    bool CanApplyRule(Cell& otherCell, BaseItem& item) override;
    void ApplyRule(Cell& otherCell, BaseItem& item) override;
};

/// The occupant steps aside to the nearest empty cell and the item takes its place.
class NearestEmptyCellRule final : public Rule {
public:
    bool CanApplyRule(Cell& otherCell, BaseItem& item) override;
    void ApplyRule(Cell& otherCell, BaseItem& item) override;
};

/// A cell holding a wrapped item, box or bubble refuses an item from the storage.
class StorageUnplaceableRule final : public Rule {
public:
    bool CanApplyRule(Cell& otherCell, BaseItem& item) override;
    void ApplyRule(Cell& otherCell, BaseItem& item) override;
};

}  // namespace game
