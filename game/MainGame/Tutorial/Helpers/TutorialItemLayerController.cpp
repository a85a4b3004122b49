/*
 * Puts the item to be dragged and its drop place on a tutorial layer and gives the mover matching
 * drag and drop masks, then undoes it all on reset. The cells must be set before SetItemLayer, and
 * ResetItemLayer closes the pair. The objects actually changed are remembered apart from the
 * chosen cells, so the reset reaches them even if other cells have been set since.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialItemLayerController.h"

#include "game/MainGame/DragAndDrop/BoardItemMover.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Tutorial/Helpers/CellLayerOperations.h"

namespace game {
namespace {

// Scans from the top down: a mask with layers 2 and 5 gives 5. An empty mask gives 0.
int HighestLayer(engine::LayerMask mask) {
    for (int layer = engine::LayerMask::kLayerCount - 1; layer >= 0; --layer)
        if (mask.Contains(layer)) return layer;
    return 0;
}

}  // namespace

void TutorialItemLayerController::SetMergeCells(Cell* drag, Cell* drop) {
    _dragCell = drag;
    _dropPlace = drop == nullptr ? nullptr : &drop->gameObject();
}

// Changes the drag side only; a drop place set earlier stays.
void TutorialItemLayerController::SetCellTransform(engine::GameObject* cellObject) {
    _dragCell = cellObject == nullptr ? nullptr : cellObject->GetComponent<Cell>();
}

void TutorialItemLayerController::SetItemLayer() {
    // Both objects go to the drag mask's layer; the drop mask is passed only to the mover.
    const int layer = HighestLayer(_dragLayerMask);
    Cell* cell = _dragCell.Get();
    // The item is looked up now, not when the cell was chosen, so it is whatever stands there as
    // the layers change.
    BaseItem* item = cell == nullptr ? nullptr : cell->GetBaseItem();
    movedItem_ = item == nullptr ? nullptr : &item->gameObject();
    movedPlace_ = _dropPlace;
    if (engine::GameObject* moved = movedItem_.Get()) {
        // The old layer is read from the object as it stands, so a reset must come before the next
        // SetItemLayer on the same object.
        _dragDefaultLayer = moved->layer;
        moved->layer = layer;
    }
    if (engine::GameObject* place = movedPlace_.Get()) {
        _dropDefaultLayer = place->layer;
        place->layer = layer;
    }
    if (BoardItemMover* mover = BoardItemMover::Current())
        mover->SetDragLayer(_dragLayerMask, _dropLayerMask);
}

// An object destroyed in the meantime is skipped, and the mover's mask is reset even when neither
// object is left.
void TutorialItemLayerController::ResetItemLayer() {
    if (engine::GameObject* moved = movedItem_.Get()) moved->layer = _dragDefaultLayer;
    if (engine::GameObject* place = movedPlace_.Get()) place->layer = _dropDefaultLayer;
    if (BoardItemMover* mover = BoardItemMover::Current()) mover->ResetMask();
}

void TutorialItemLayerController::ReadFields(const TutorialFields& fields) {
    _dragLayerMask = fields.Get("_dragLayerMask", static_cast<int>(_dragLayerMask));
    _dropLayerMask = fields.Get("_dropLayerMask", static_cast<int>(_dropLayerMask));
    if (_dragLayerMask == 0) fields.Fail("_dragLayerMask", "is empty");
    if (_dropLayerMask == 0) fields.Fail("_dropLayerMask", "is empty");
}

TutorialOperations TutorialItemLayerController::Operations() {
    return CellLayerOperations(*this);
}

}  // namespace game
