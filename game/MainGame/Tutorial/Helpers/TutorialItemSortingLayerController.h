#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

class Cell;

/// Draws the tutorial's two items above the dim: their sprites (and, when
/// asked, their canvases) move to the tutorial's sorting layers, and the
/// listed sorting groups (by scene path) are switched off meanwhile.
class TutorialItemSortingLayerController final : public engine::Behaviour, public TutorialPart {
public:
    engine::Weak<Cell> _dragCell, _dropPlace;
    std::vector<std::string> sortingGroups;                                // scene paths
    std::string _dragLayerMask = "Tutorial", _dropLayerMask = "Tutorial";  // sorting layer names
    bool setChildCanvasLayer = false;
    std::string _dragDefaultLayer = "Default", _dropDefaultLayer = "Default";  // remembered by SetItemLayer

    void SetMergeCells(Cell* drag, Cell* drop);
    void SetCellTransform(engine::GameObject* cellObject);
    void SetItemLayer();
    void ResetItemLayer();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialItemSortingLayerController>(*this);
    }

private:
    void SwitchGroups(bool enabled) const;

    engine::Weak<engine::GameObject> dragItem_, dropItem_;  // the two items moved
};

}  // namespace game
