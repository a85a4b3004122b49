#pragma once
#include <memory>

#include "game/MainGame/Tutorial/BaseTutorialStep.h"

namespace game {

/// Ends on a tap on the highlighted element (then its tap action), or a
/// moment after any touch anywhere, or when its object is switched off
/// while it watches for touches.
class NonIntrusiveTapTutorialStep final : public BaseTutorialStep {
public:
    bool isDifferentCanvas = false;
    float _waitToCompleteStep = 0.5f;  // seconds from a touch to the end
    bool _showBackground = false;
    bool _checkTouchDetection = true;
    TutorialEvent _onTapAction, _onStartStep, _onEndStep;
    bool _canAutoEnd = true;

    void DeactivateAutoEnd() { _canAutoEnd = false; }
    void EndStep() override;

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<NonIntrusiveTapTutorialStep>(*this);
    }

protected:
    void OnStartStep1() override;
    void OnDisable() override;

private:
    engine::Routine WatchTouches();
    void OnTap();
    engine::RoutineHandle _touchFinderRoutine;
    bool watching_ = false;
};

}  // namespace game
