#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Finds the first two board items of one id and hands their cells on as
/// (second item's cell, first item's cell): the second is the one dragged.
class MergeCellsFindByItemType final : public engine::Behaviour, public TutorialPart {
public:
    TutorialEvent onAssignCells{TutorialValueKind::Cells};
    TutorialEvent OnExceptionAction;  // fewer than two such items
    std::string itemId;

    void AssignMergeCells();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MergeCellsFindByItemType>(*this);
    }
};

}  // namespace game
