#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/world/LayerMask.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

class Cell;

/// Lets only the tutorial's item be picked up and dropped on its place: both
/// move to the drag layer and the board's mover takes only the tutorial's masks.
class TutorialItemLayerController final : public engine::Behaviour, public TutorialPart {
public:
    engine::Weak<Cell> _dragCell;
    engine::Weak<engine::GameObject> _dropPlace;
    engine::LayerMask _dragLayerMask = 0, _dropLayerMask = 0;  // not empty
    int _dragDefaultLayer = 0, _dropDefaultLayer = 0;          // remembered by SetItemLayer

    void SetMergeCells(Cell* drag, Cell* drop);
    void SetCellTransform(engine::GameObject* cellObject);
    void SetItemLayer();
    void ResetItemLayer();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialItemLayerController>(*this);
    }

private:
    engine::Weak<engine::GameObject> movedItem_, movedPlace_;  // the two objects moved
};

}  // namespace game
