#include "game/MainGame/Tutorial/Helpers/TutorialItemSelectionHandler.h"

#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/Cell.h"

namespace game {

void TutorialItemSelectionHandler::SetTransform(engine::GameObject* target) {
    highlightedItemCell = target == nullptr ? nullptr : target->GetComponent<Cell>();
}

void TutorialItemSelectionHandler::SelectItem() {
    Cell* cell = highlightedItemCell.Get();
    ItemFrameHandler* frame = ItemFrameHandler::Instance();
    if (cell == nullptr || frame == nullptr || cell->GetBaseItem() == nullptr) return;
    frame->SetSelectedFrame(cell->GetBaseItem());
}

void TutorialItemSelectionHandler::ResetSelectItem() {
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
}

TutorialOperations TutorialItemSelectionHandler::Operations() {
    return {
        {"SetTransform",
         {TutorialValueKind::Transform,
          [this](const TutorialValue& value) { SetTransform(TransformOf(value)); }}},
        {"SelectItem", {TutorialValueKind::None, [this](const TutorialValue&) { SelectItem(); }}},
        {"ResetSelectItem", {TutorialValueKind::None, [this](const TutorialValue&) { ResetSelectItem(); }}},
    };
}

}  // namespace game
