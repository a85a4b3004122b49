#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/BaseTutorialStep.h"

namespace game {

class BaseItem;
class Cell;

/// The player merges the items of _cell1 and _cell2, either onto the other.
/// While the step runs the board's input overlay takes gestures on those two
/// cells only, and a drop outside them goes back; after each drag end the
/// cells are looked at again, and a merge in either direction ends the step.
class MergeTutorialStep final : public BaseTutorialStep {
public:
    bool _showBackground = true;
    bool _hideBackground = true;  // hide the dim background at the end
    engine::Weak<Cell> _cell1, _cell2;
    TutorialEvent _onStartStep, _onEndStep;
    int _cell1Level = 0, _cell2Level = 0;  // the levels of the two items, recorded at start

    void SetMergeCells(Cell* first, Cell* second);
    void EndStep() override;
    /// Whether the cells now show the merge.
    bool IsMerged() const;

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MergeTutorialStep>(*this);
    }

protected:
    void OnStartStep1() override;

private:
    engine::Routine ReadLevels();
    engine::Routine CheckForTutorialSuccess();
};

}  // namespace game
