#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Tutorial/TutorialPart.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

class TutorialHandAnimation;

/// Plays an authored sequence of hand animations on a target: the hand
/// shows at the target, each entry starts when the one before it ends, and
/// the sequence starts over at its end when it loops.
class TutorialHandController : public engine::Behaviour, public TutorialPart {
public:
    bool IsLoop = false;
    int noOfTimeRepeat = 0;  // kept with the sequence; not read
    engine::Weak<engine::GameObject> targetTransform;
    engine::Vector3 offsetTargetTransform;
    std::vector<HandAnimationType> handAnimationSequence;
    int currentIndex = 0;

    virtual void SetTargetTransform(engine::GameObject* target) { targetTransform = target; }
    virtual void StartHandAnimation();
    virtual void StopAnimation();
    void ExecuteSequence();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialHandController>(*this);
    }

protected:
    static TutorialHandAnimation* Hand();
    void Play(HandAnimationType entry);
};

}  // namespace game
