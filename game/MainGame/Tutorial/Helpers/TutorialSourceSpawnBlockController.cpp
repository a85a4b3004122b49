/*
 * Keeps weak handles to one or two board items and turns spawning off or on for those that are a
 * NewSimpleSourceItem. SetSourceCell or SetSourceCells has to run first, or blocking has nothing
 * to act on. The items are held rather than their cells, so a source that changes cells in between
 * is still the one unblocked.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialSourceSpawnBlockController.h"

#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"

namespace game {

void TutorialSourceSpawnBlockController::SetSourceCell(engine::GameObject* cellObject) {
    Cell* cell = cellObject == nullptr ? nullptr : cellObject->GetComponent<Cell>();
    if (cell == nullptr) return;
    // One cell fills both slots, which also overwrites a pair left by SetSourceCells; SetBlocked
    // then gives the same item the same value twice.
    sourceItems[0] = cell->GetBaseItem();
    sourceItems[1] = cell->GetBaseItem();
}

void TutorialSourceSpawnBlockController::SetSourceCells(const TutorialCells& cells) {
    Cell* first = cells.first.Get();
    Cell* second = cells.second.Get();
    sourceItems[0] = first == nullptr ? nullptr : first->GetBaseItem();
    sourceItems[1] = second == nullptr ? nullptr : second->GetBaseItem();
}

void TutorialSourceSpawnBlockController::SetBlocked(bool blocked) {
    // A null handle or an item of another class gives null from the cast and is passed over.
    for (const engine::Weak<BaseItem>& entry : sourceItems)
        if (auto* source = dynamic_cast<NewSimpleSourceItem*>(entry.Get())) source->SetSpawnBlock(blocked);
}

TutorialOperations TutorialSourceSpawnBlockController::Operations() {
    return {
        {"SetSourceCell",
         {TutorialValueKind::Transform,
          [this](const TutorialValue& value) { SetSourceCell(TransformOf(value)); }}},
        {"SetSourceCells",
         {TutorialValueKind::Cells,
          [this](const TutorialValue& value) {
              if (const auto* cells = std::get_if<TutorialCells>(&value)) SetSourceCells(*cells);
          }}},
        {"BlockSourcesSpawn",
         {TutorialValueKind::None, [this](const TutorialValue&) { BlockSourcesSpawn(); }}},
        {"UnblockSourcesSpawn",
         {TutorialValueKind::None, [this](const TutorialValue&) { UnblockSourcesSpawn(); }}},
    };
}

}  // namespace game
