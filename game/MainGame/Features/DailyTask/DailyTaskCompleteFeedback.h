#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// The banner of a finished daily task on the board: the task's icon, name,
/// "10/10" and its reward ("x25", already in the wallet), which drops in,
/// stays 2.1 s, leaves, and sends a trail to the board's daily-task widget,
/// where a blast plays and the widget's gift box wobbles. On the board
/// canvas, made with the board (CoreUIManager::dailyTaskCompleteFeedback);
/// hidden between plays.
class DailyTaskCompleteFeedback final : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2.1f;  // from the drop-in to the leaving, game time
    static constexpr float kOutSeconds = 1.0f;   // the leaving, before the trail starts
    static constexpr float kResetSeconds = 0.5f;

    engine::Weak<engine::Image> taskImage;
    engine::Weak<engine::Image> rewardImage;
    engine::Weak<engine::Text> taskName;
    engine::Weak<engine::Text> rewardCount;
    engine::Weak<engine::Text> rewardCountText;
    engine::Weak<engine::Text> taskProgressCount;
    engine::Weak<engine::GameObject> trail;        // what flies to the widget
    engine::Weak<engine::ParticleSystem> trailPS;  // may be empty
    engine::Weak<engine::ParticleSystem> blastPS;  // may be empty
    float speed = 0.8f;                            // the trail's flight, game seconds
    engine::Weak<engine::Animator> animator;       // the banner's
    std::string inAnimationString = "FeedbackIn";
    std::string outAnimationString = "FeedbackOut";
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    /// Fills the banner and plays it; onComplete (the latest play's) runs as the trail lands.
    void PlayFeedbackAnimation(engine::SpritePtr taskSprite, const std::string& name, int target,
                               engine::SpritePtr rewardSprite, int rewardQuantity,
                               engine::Vector3 targetPosition, std::function<void()> onComplete);
    /// The trail alone, from the task image to the target.
    void StartAnimation(engine::Vector3 targetPosition);
    engine::GameObject* getRewardTransform() const;
    int RunningPlays() const { return runningPlays_; }

    /// The banner on the board canvas, hidden, under the order strip.
    static DailyTaskCompleteFeedback& Template(engine::GameObject& boardScreen);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyTaskCompleteFeedback>(*this);
    }

private:
    void Reset();
    engine::Routine Move(engine::Vector3 targetPosition, bool withBanner);
    engine::Vector3 TaskImagePosition() const;

    std::function<void()> _onComplete;
    int runningPlays_ = 0;
};

}  // namespace game
