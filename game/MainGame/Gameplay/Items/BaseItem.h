#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/FX/MessageType.h"
#include "game/MainGame/Gameplay/Items/IPointerDown.h"
#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

class Cell;

/// Base of everything that stands on a board cell. Made by the ItemsFactory
/// from the template of its kind, bound to its definition by Init (new) or
/// LoadItem (from its saved record), linked both ways with its cell, and
/// destroyed by DestroyItem when it leaves the board for good. Lives under
/// the factory's object, so it goes with the board.
class BaseItem : public engine::Behaviour, public IPointerDown {
public:
    static constexpr float kWorldSize =
        0.9f;  // an item's longest side on the board, world units (a cell is 1)

    engine::Weak<engine::SpriteRenderer> spriteRenderer;  // set by the kind's template
    engine::Weak<engine::Collider2D> col;                 // set by the kind's template

    engine::Collider2D* Collider() const { return col.Get(); }
    Cell* MyCell() const { return _cell.Get(); }
    std::string CategoryId() const;

    virtual const BaseItemDataSO* GetBaseItemDataSO() const = 0;
    std::string ItemId() const;
    virtual game::ItemType ItemType() const = 0;
    virtual std::string Description() const;
    virtual void Init(std::shared_ptr<const game::BaseItemDataSO> definition) = 0;
    virtual void LoadItem(const std::string& data,
                          std::shared_ptr<const game::BaseItemDataSO> definition) = 0;
    virtual std::string GetData() = 0;
    virtual void SetInteraction(bool value);
    virtual void AssignCell(Cell* cell);
    virtual void SetSprite();
    void OnPointerDown() override;  // the wobble
    virtual void SetInfoView();
    /// Leaves the board for good: green background off, selection reset when
    /// selected, out of the item registry, object destroyed now. The cell's
    /// link and record stay as they are (callers run ResetCell first).
    virtual void DestroyItem();
    virtual void ItemMoveAnimationEnd();
    /// What a watched rewarded ad gives this item (a burst, a cut wait), at
    /// the ad's close or, when the game ended before it, at the next board
    /// load. False for a kind (or a state) that takes no ad.
    virtual bool ApplyWatchedAd() { return false; }

    void SetPosition();  // onto its cell
    /// The local scale that fits its sprite to a cell: where flights, pops and wobbles come to rest.
    engine::Vector3 RestScale() const;
    void SaveData();       // its record into the board dictionary under its cell
    void ResetCell();      // cell's record "", both links cleared
    void DeleteData();     // its cell's record ""
    void SaveBoardData();  // the board dictionary to the save

protected:
    void OnDestroy() override;  // a selected item that goes any other way leaves no selection behind

    // What the storable kinds share: the object leaves the board for the storage
    // (inactive, out of the registry and the selection, the board saved), comes
    // back, or flies back after a refused drop (to its cell, or to the storage it
    // came from when it has no cell).
    void LeaveBoardForStorage();
    void ReturnFromStorage();
    void ReturnAfterWrongDrop();

    // What the timed kinds share.
    void SaveItemAndBoard();       // its record and the board, while it stands on a cell
    bool IsSelected() const;       // the frame is on it
    void Toast(const char* text);  // a text toast at its position
    void Toast(MessageType type);  // the picture toast of a refusal at its position

    engine::Weak<Cell> _cell;
};

}  // namespace game
