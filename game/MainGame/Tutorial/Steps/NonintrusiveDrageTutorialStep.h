#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/BaseTutorialStep.h"

namespace game {

class Cell;

/// Ends when a pointer-up or drag end over the highlighter finds _cell2
/// emptied or its item one level up; otherwise its pointer-up event runs.
class NonintrusiveDrageTutorialStep final : public BaseTutorialStep {
public:
    bool _showBackground = true;
    bool _hideBackground = true;
    engine::Weak<Cell> _cell2;
    engine::Weak<engine::GameObject> _dragPlace, _dropPlace;  // for the hand controllers
    TutorialEvent _onStartStep, _onEndStep, _onPointerUpStep;
    int _cell2ItemLevel = 0;  // recorded at start

    void EndStep() override;

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<NonintrusiveDrageTutorialStep>(*this);
    }

protected:
    void OnStartStep1() override;

private:
    void Check();
};

}  // namespace game
