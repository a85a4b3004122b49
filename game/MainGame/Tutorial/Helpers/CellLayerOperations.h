#pragma once
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// The operations content calls on a helper that lifts a tutorial's items
/// onto its own layers: the two cells (or one cell's transform) to lift,
/// then the lift and its undoing.
template <class TController>
TutorialOperations CellLayerOperations(TController& controller) {
    return {
        {"SetMergeCells",
         {TutorialValueKind::Cells,
          [&controller](const TutorialValue& value) {
              if (const auto* cells = std::get_if<TutorialCells>(&value))
                  controller.SetMergeCells(cells->first.Get(), cells->second.Get());
          }}},
        {"SetCellTransform",
         {TutorialValueKind::Transform,
          [&controller](const TutorialValue& value) { controller.SetCellTransform(TransformOf(value)); }}},
        {"SetItemLayer",
         {TutorialValueKind::None, [&controller](const TutorialValue&) { controller.SetItemLayer(); }}},
        {"ResetItemLayer",
         {TutorialValueKind::None, [&controller](const TutorialValue&) { controller.ResetItemLayer(); }}},
    };
}

}  // namespace game
