#include "game/MainGame/Tutorial/Helpers/TutorialItemSortingLayerController.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Tutorial/Helpers/CellLayerOperations.h"

namespace game {
namespace {

engine::GameObject* ItemObjectOf(const engine::Weak<Cell>& cell) {
    Cell* held = cell.Get();
    BaseItem* item = held == nullptr ? nullptr : held->GetBaseItem();
    return item == nullptr ? nullptr : &item->gameObject();
}

// The layer of the item's main sprite, or the fallback when it has none.
std::string MainLayerOf(engine::GameObject& item, const std::string& fallback) {
    BaseItem* base = item.GetComponent<BaseItem>();
    engine::SpriteRenderer* main = base == nullptr ? nullptr : base->spriteRenderer.Get();
    if (main == nullptr) main = item.GetComponentInChildren<engine::SpriteRenderer>(true);
    return main == nullptr ? fallback : main->sortingLayerName;
}

void MoveRenderers(engine::GameObject& item, const std::string& layer, int step) {
    for (engine::SpriteRenderer* renderer : item.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderer->sortingLayerName = layer;
        renderer->sortingOrder += step;
    }
}

void MoveCanvases(engine::GameObject& item, const std::string& layer, int step) {
    for (engine::Canvas* canvas : item.GetComponentsInChildren<engine::Canvas>(true)) {
        canvas->sortingLayerName = layer;
        canvas->sortingOrder += step;
    }
}

}  // namespace

void TutorialItemSortingLayerController::SetMergeCells(Cell* drag, Cell* drop) {
    _dragCell = drag;
    _dropPlace = drop;
}

void TutorialItemSortingLayerController::SetCellTransform(engine::GameObject* cellObject) {
    _dragCell = cellObject == nullptr ? nullptr : cellObject->GetComponent<Cell>();
}

void TutorialItemSortingLayerController::SwitchGroups(bool enabled) const {
    engine::World* world = engine::World::Current();
    if (world == nullptr) return;
    for (const std::string& path : sortingGroups) {
        engine::GameObject* object = world->FindByPath(path);
        if (engine::SortingGroup* group =
                object == nullptr ? nullptr : object->GetComponent<engine::SortingGroup>())
            group->SetEnabled(enabled);
    }
}

void TutorialItemSortingLayerController::SetItemLayer() {
    dragItem_ = ItemObjectOf(_dragCell);
    dropItem_ = ItemObjectOf(_dropPlace);
    if (engine::GameObject* drag = dragItem_.Get()) {
        _dragDefaultLayer = MainLayerOf(*drag, _dragDefaultLayer);
        MoveRenderers(*drag, _dragLayerMask, 1);
        if (setChildCanvasLayer) MoveCanvases(*drag, _dropLayerMask, 1);
    }
    SwitchGroups(false);
    if (engine::GameObject* drop = dropItem_.Get()) {
        _dropDefaultLayer = MainLayerOf(*drop, _dropDefaultLayer);
        MoveRenderers(*drop, _dropLayerMask, 1);
    }
}

void TutorialItemSortingLayerController::ResetItemLayer() {
    if (engine::GameObject* drag = dragItem_.Get()) {
        MoveRenderers(*drag, _dragDefaultLayer, -1);
        if (setChildCanvasLayer) MoveCanvases(*drag, _dropDefaultLayer, -1);
    }
    if (engine::GameObject* drop = dropItem_.Get()) MoveRenderers(*drop, _dropDefaultLayer, -1);
    SwitchGroups(true);
    dragItem_ = nullptr;
    dropItem_ = nullptr;
}

void TutorialItemSortingLayerController::ReadFields(const TutorialFields& fields) {
    sortingGroups = fields.Get("sortingGroups", sortingGroups);
    _dragLayerMask = fields.Get("_dragLayerMask", _dragLayerMask);
    _dropLayerMask = fields.Get("_dropLayerMask", _dropLayerMask);
    setChildCanvasLayer = fields.Get("setChildCanvasLayer", setChildCanvasLayer);
    if (_dragLayerMask.empty()) fields.Fail("_dragLayerMask", "is empty");
    if (_dropLayerMask.empty()) fields.Fail("_dropLayerMask", "is empty");
}

TutorialOperations TutorialItemSortingLayerController::Operations() {
    return CellLayerOperations(*this);
}

}  // namespace game
