#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/BaseTutorialStep.h"

namespace game {

/// The hand drags from _dragPlace to _dropPlace; the step ends on a
/// pointer-up once anything has ever been put into the storage.
class NonintrusiveStorageDragTutorialStep final : public BaseTutorialStep {
public:
    static constexpr float kBackgroundAlpha = 0.78f;

    engine::Weak<engine::GameObject> _dragPlace, _dropPlace;
    TutorialEvent _onStartStep, _onEndStep, _onPointerUpStep;

    void SetTransform(engine::GameObject* place) { _dragPlace = place; }
    void EndStep() override;

    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<NonintrusiveStorageDragTutorialStep>(*this);
    }

protected:
    void OnStartStep1() override;

private:
    engine::Routine Check();
};

}  // namespace game
