#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

class Cell;

/// Selects a board item for a step (its frame and info bar), as its first tap would.
class TutorialItemSelectionHandler final : public engine::Behaviour, public TutorialPart {
public:
    engine::Weak<Cell> highlightedItemCell;

    /// The cell on that object; none when it holds no cell.
    void SetTransform(engine::GameObject* target);
    void SelectItem();
    void ResetSelectItem();

    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialItemSelectionHandler>(*this);
    }
};

}  // namespace game
