#pragma once
#include <memory>

#include "game/MainGame/Tutorial/Hand/TutorialHandController.h"

namespace game {

class Cell;

/// Plays a hand sequence between a drag place and a drop place, such as the
/// merge hint: in on the dragged item, glide to the target, out, again.
class TutorialMoveHandController final : public TutorialHandController {
public:
    engine::Weak<engine::GameObject> _dragPlace, _dropPlace;
    int playCount = 1;

    void SetMergeCells(Cell* drag, Cell* drop);
    void SetTargetTransform(engine::GameObject* target) override;
    void StartHandAnimation() override;
    void StopAnimation() override;
    void SetDragPlace(engine::GameObject* place) { _dragPlace = place; }
    void SetDropPlace(engine::GameObject* place) { _dropPlace = place; }

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialMoveHandController>(*this);
    }
};

}  // namespace game
