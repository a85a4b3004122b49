#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// The find trail of an order card: a spark that bends from the card's find
/// button to a board item and a flash over that item, which wobbles. Lives on
/// the card; its spark and flash stand under the canvas (so the strip's clip
/// does not cut them) and are destroyed with it, as are its routines.
class FindItemEffect final : public engine::Behaviour {
public:
    float speed = 0.5f;                         // seconds of the spark's travel
    float blastSpeed = 0.32f;                   // seconds from the start to the flash
    float blastSeconds = 0.5f;                  // how long the flash shows
    engine::Vector3 bend{0.0f, -120.0f, 0.0f};  // the bend point, from the start, screen units
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    /// Runs the trail from start (a canvas object) to target (a board
    /// object); onComplete runs when the spark arrives, or at once when
    /// either end is gone by then.
    void PlayFindEffect(engine::GameObject& start, engine::GameObject& target,
                        std::function<void()> onComplete);
    /// Replays with the points of the last call.
    void PlayFindEffect();
    bool IsPlaying() const { return travelling_; }
    engine::GameObject* Target() const { return endPoint_.Get(); }
    engine::GameObject* Trail() const { return trail_.Get(); }
    engine::GameObject* Blast() const { return blast_.Get(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FindItemEffect>(*this);
    }

protected:
    void OnDestroy() override;

private:
    void MakeMarks();
    engine::Routine MoveTrailWithCurve();
    engine::Routine WaitAndPlayBlastEffect();
    /// Where a point of either end stands on screen.
    static engine::Vector3 ScreenPointOf(engine::GameObject& object);

    engine::Weak<engine::GameObject> startPoint_, endPoint_;
    engine::Weak<engine::GameObject> trail_, blast_;
    std::function<void()> _onComplete;
    bool travelling_ = false;
};

}  // namespace game
