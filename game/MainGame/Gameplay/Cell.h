#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

class BaseItem;
class CellUnlockFeature;

/// One square of the board, holding at most one item. Placed by the board
/// template, which sets its indices; lives as long as the board.
class Cell final : public engine::Behaviour {
public:
    static constexpr int kRowFactor = 7;  // at most 7 cells in a row keeps the ids unique

    int rowIndex = 0;                                   // position of its row in the board's rows
    int columnIndex = 0;                                // 0 to 6
    engine::Weak<CellUnlockFeature> cellUnlockFeature;  // the cover of a locked cell, or none
    engine::Weak<engine::GameObject> greenBgGO;         // drawn behind an item an order wants

    /// The key of this cell in the board dictionary and in any record naming it.
    int CellId() const { return columnIndex + rowIndex * kRowFactor; }
    BaseItem* GetBaseItem() const { return _baseItem.Get(); }
    bool IsEmpty() const { return _baseItem.Get() == nullptr; }

    void SetItem(BaseItem* item);  // links both ways; writes no record
    void LoadItem(BaseItem* item) { SetItem(item); }
    void AddItem(BaseItem* item);  // links, then the item writes its record here
    void ResetCellData();          // forgets the item; the record stays
    void SaveCellPlayerData(const std::string& itemData);
    void DeleteCellPlayerData();
    void SetGreenBG(bool value);  // only while it holds an item

    static float GetX(int j, int column) { return static_cast<float>(j - std::abs(column / 2)); }
    static float GetY(int i, int row) { return static_cast<float>(i + 1 - std::abs(row / 2)); }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Cell>(*this); }

private:
    engine::Weak<BaseItem> _baseItem;
};

}  // namespace game
