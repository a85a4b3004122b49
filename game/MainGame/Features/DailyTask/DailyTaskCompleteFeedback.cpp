/*
 * Shows a banner for a finished daily task and then flies a star from the task's picture to a
 * given point. PlayFeedbackAnimation fills the banner and starts the Move coroutine with it, while
 * StartAnimation starts the flight alone. Both kinds of play share one star and one counter of
 * running plays, which decides when the whole object may be switched off. Template builds the
 * objects inactive, and a play activates them.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskCompleteFeedback.h"

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// The banner grows in from nothing, then shrinks away; between plays it is folded.
constexpr const char* kBannerController = R"({
  "clips": [
    {"name": "Hidden", "length": 1, "loop": true, "tracks": [
      {"path": "Banner", "property": "LocalScaleX", "keys": [[0, 0], [1, 0]]},
      {"path": "Banner", "property": "LocalScaleY", "keys": [[0, 0], [1, 0]]}]},
    {"name": "FeedbackIn", "length": 0.35, "loop": false, "tracks": [
      {"path": "Banner", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0], [0.25, 1.1], [0.35, 1]]},
      {"path": "Banner", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0], [0.25, 1.1], [0.35, 1]]}]},
    {"name": "FeedbackOut", "length": 0.3, "loop": false, "tracks": [
      {"path": "Banner", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 0]]},
      {"path": "Banner", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 0]]}]}
  ],
  "states": [{"name": "Hidden", "clip": "Hidden"}, {"name": "FeedbackIn", "clip": "FeedbackIn"},
             {"name": "FeedbackOut", "clip": "FeedbackOut"}],
  "defaultState": "Hidden"
})";

}  // namespace

// Null when the reward picture is gone, so callers have to check.
engine::GameObject* DailyTaskCompleteFeedback::getRewardTransform() const {
    engine::Image* image = rewardImage.Get();
    return image != nullptr ? &image->gameObject() : nullptr;
}

// Start point of the star's flight; without a task picture it falls back to this object's own
// position.
engine::Vector3 DailyTaskCompleteFeedback::TaskImagePosition() const {
    engine::Image* image = taskImage.Get();
    return image != nullptr ? image->transform().position() : transform().position();
}

// Hides the star and puts it back on the task picture, so the next flight does not begin with the
// star at the old target. It runs both before a banner play and at the end of each flight.
void DailyTaskCompleteFeedback::Reset() {
    engine::GameObject* flying = trail.Get();
    if (flying != nullptr) {
        flying->SetActive(false);
        flying->transform().SetPosition(TaskImagePosition());
    }
    if (engine::ParticleSystem* sparks = trailPS.Get()) sparks->Stop();
}

void DailyTaskCompleteFeedback::PlayFeedbackAnimation(engine::SpritePtr taskSprite, const std::string& name,
                                                      int target, engine::SpritePtr rewardSprite,
                                                      int rewardQuantity, engine::Vector3 targetPosition,
                                                      std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    // The object is inactive after Template and after a finished banner, so it is activated before
    // the animator and the coroutine are used.
    gameObject().SetActive(true);
    Reset();
    if (engine::Image* image = taskImage.Get()) image->SetSprite(taskSprite);
    if (engine::Text* text = taskName.Get()) text->SetText(name);
    if (engine::Image* image = rewardImage.Get()) image->SetSprite(rewardSprite);
    const std::string quantity = "x" + std::to_string(rewardQuantity);
    if (engine::Text* text = rewardCount.Get()) text->SetText(quantity);
    if (engine::Text* text = rewardCountText.Get()) text->SetText(quantity);
    // The task is complete, so its progress equals its target: a target of 3 reads 3/3.
    if (engine::Text* text = taskProgressCount.Get())
        text->SetText(std::to_string(target) + "/" + std::to_string(target));
    if (engine::Animator* banner = animator.Get()) banner->Play(inAnimationString);
    StartCoroutine(Move(targetPosition, true));
}

// Leaves the banner's texts and pictures as they are and skips its waits, so the star sets off at
// once.
void DailyTaskCompleteFeedback::StartAnimation(engine::Vector3 targetPosition) {
    gameObject().SetActive(true);
    StartCoroutine(Move(targetPosition, false));
}

engine::Routine DailyTaskCompleteFeedback::Move(engine::Vector3 targetPosition, bool withBanner) {
    // Counted up here and down at the end, so overlapping plays know of each other.
    ++runningPlays_;
    // With the banner, the star waits until the banner has been shown and has had its time to
    // shrink away.
    if (withBanner) {
        co_await engine::WaitSeconds(kShowSeconds);
        if (engine::Animator* banner = animator.Get()) banner->Play(outAnimationString);
        co_await engine::WaitSeconds(kOutSeconds);
    }
    engine::GameObject* flying = trail.Get();
    if (flying != nullptr) {
        flying->transform().SetPosition(TaskImagePosition());
        flying->SetActive(true);
    }
    if (engine::ParticleSystem* sparks = trailPS.Get()) sparks->Play();
    // Progress of the flight from 0 to 1. It grows by frame time divided by speed, so speed is
    // really the flight's length in seconds: at 0.5, a frame of 0.1 seconds adds 0.2 and five
    // frames finish it. It must be above zero, as a negative value would never reach 1.
    float i = 0.0f;
    do {
        co_await engine::NextFrame();
        i += engine::Time::DeltaTime() / speed;
        // Read again each frame, so the path stays attached to the task picture if that moves
        // during the flight.
        const engine::Vector3 own = TaskImagePosition();
        // The star is looked up again after each wait, since it may have been destroyed meanwhile.
        // Progress is capped at 1 for the curve: a last step from 0.95 to 1.05 is evaluated at 1,
        // so a long frame does not carry the star past the curve's end.
        if (engine::GameObject* moving = trail.Get())
            moving->transform().SetPosition(own +
                                            (targetPosition - own) * curve.Evaluate(i < 1.0f ? i : 1.0f));
    } while (i < 1.0f);
    if (engine::ParticleSystem* blast = blastPS.Get()) {
        blast->transform().SetPosition(targetPosition);
        blast->Play();
    }
    // The star disappears and the callback runs at the moment of landing, ahead of the closing
    // wait, so the caller can react without that delay.
    if (engine::GameObject* landed = trail.Get()) landed->SetActive(false);
    if (_onComplete) _onComplete();
    co_await engine::WaitSeconds(kResetSeconds);
    Reset();
    // With two banner plays running, the first to end takes the counter from 2 to 1 and leaves the
    // object on, or the other's banner would vanish with it. The second reaches 0 and switches it
    // off.
    if (--runningPlays_ == 0 && withBanner) gameObject().SetActive(false);
}

DailyTaskCompleteFeedback& DailyTaskCompleteFeedback::Template(engine::GameObject& boardScreen) {
    engine::GameObject& root = engine::GameObject::Create("DailyTaskCompleteFeedback", &boardScreen);
    root.AddComponent<engine::RectTransform>().SetStretch();
    DailyTaskCompleteFeedback& feedback = root.AddComponent<DailyTaskCompleteFeedback>();
    // The clips address a child by the path Banner, so the animator belongs on the root and the
    // child must keep that name. The default state holds the banner at scale 0 until a play
    // starts.
    engine::Animator& animator = root.AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kBannerController, "DailyTaskFeedback");
    feedback.animator = &animator;

    // Under the order strip, over the board's top rows.
    engine::RectTransform& banner = PopupBuilder::Area(root, "Banner", {0.0f, 250.0f}, {420.0f, 120.0f});
    banner.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    engine::Image& plate = banner.gameObject().AddComponent<engine::Image>();
    plate.color = PopupBuilder::kPanelColour;
    plate.raycastTarget = false;
    engine::GameObject& bannerObject = banner.gameObject();
    engine::Image& task = PopupBuilder::Area(bannerObject, "TaskImage", {-160.0f, 0.0f}, {72.0f, 72.0f})
                              .gameObject()
                              .AddComponent<engine::Image>();
    task.preserveAspect = true;
    task.raycastTarget = false;
    feedback.taskImage = &task;
    engine::Text& done =
        PopupBuilder::Label(bannerObject, "Done", "Task complete!", {-10.0f, 38.0f}, {220.0f, 30.0f}, 20.0f);
    done.bold = true;
    done.raycastTarget = false;
    // 230 units around -10 reach from -125 to 105, exactly the room between the task picture,
    // which ends at -124, and the reward count, which begins at 105.
    engine::Text& name =
        PopupBuilder::Label(bannerObject, "TaskName", "", {-10.0f, 4.0f}, {230.0f, 34.0f}, 22.0f);
    name.raycastTarget = false;
    feedback.taskName = &name;
    engine::Text& progress =
        PopupBuilder::Label(bannerObject, "TaskProgressCount", "", {-10.0f, -32.0f}, {200.0f, 30.0f}, 22.0f);
    progress.bold = true;
    progress.raycastTarget = false;
    feedback.taskProgressCount = &progress;
    engine::Image& reward = PopupBuilder::Area(bannerObject, "RewardImage", {150.0f, 10.0f}, {60.0f, 60.0f})
                                .gameObject()
                                .AddComponent<engine::Image>();
    reward.preserveAspect = true;
    reward.raycastTarget = false;
    feedback.rewardImage = &reward;
    engine::Text& count =
        PopupBuilder::Label(bannerObject, "RewardCount", "", {150.0f, -36.0f}, {90.0f, 30.0f}, 22.0f);
    count.bold = true;
    count.raycastTarget = false;
    // Both count fields point to the same label, so a play writes the same text to it twice.
    feedback.rewardCount = &count;
    feedback.rewardCountText = &count;

    // The star is a sibling of the banner and not its child; otherwise it would shrink to nothing
    // with the banner just before its flight.
    engine::RectTransform& trailRect = PopupBuilder::Area(root, "Trail", {0.0f, 0.0f}, {34.0f, 34.0f});
    engine::Image& star = trailRect.gameObject().AddComponent<engine::Image>();
    star.SetSprite(engine::SpriteLibrary::Get("FX/Star"));
    star.color = engine::Color(1.0f, 0.85f, 0.35f, 1.0f);
    star.raycastTarget = false;
    feedback.trail = &trailRect.gameObject();
    trailRect.gameObject().SetActive(false);
    root.SetActive(false);
    return feedback;
}

}  // namespace game
