/*
 * Draws one racer's lane: picture, name, score and a truck whose height between two markers shows
 * the share of the goal reached. SetView fills the lane from the saved racer and should come
 * first, since UpdateScore measures the change from the score it stored. UpdateScore records a
 * finish with the handler, then moves the truck and counts the number up. Its report callback runs
 * twice per update, once as the drive begins and once as it ends.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckRacePlayerView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/math/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/Tweens.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"

namespace game {

// The markers' local positions are used directly as the truck's, so markers and truck must share
// one parent space. A missing marker counts as 0.
float FoodTruckRacePlayerView::StartY() const {
    engine::RectTransform* marker = startPosition.Get();
    return marker != nullptr ? marker->transform().localPosition().y : 0.0f;
}

float FoodTruckRacePlayerView::EndY() const {
    engine::RectTransform* marker = endPosition.Get();
    return marker != nullptr ? marker->transform().localPosition().y : 0.0f;
}

void FoodTruckRacePlayerView::SetScoreText(int score) {
    if (engine::Text* text = playerScore.Get()) text->SetText(std::to_string(score));
}

void FoodTruckRacePlayerView::SetView(const PlayerRaceData& racer) {
    FoodTruckEventHandler* event = FoodTruckEventHandler::Instance();
    const BotProfileDataSO* profiles = event != nullptr ? event->botProfileDataSO.get() : nullptr;
    // The picture is left as it is when the profiles are missing or the index is outside their
    // list.
    if (engine::Image* avatar = _avatar.Get();
        avatar != nullptr && profiles != nullptr && racer.avatarIndex >= 0 &&
        racer.avatarIndex < static_cast<int>(profiles->botImages.size()))
        avatar->SetSprite(
            engine::SpriteLibrary::Get(profiles->botImages[static_cast<std::size_t>(racer.avatarIndex)]));
    PlayerScore = racer.playerScore;
    // Only a racer without points is put back on the start line. Any other truck stays put until
    // UpdateScore places it.
    if (racer.playerScore == 0)
        if (engine::RectTransform* truck = trolleyTransform.Get())
            truck->transform().SetLocalPosition({0.0f, StartY(), 0.0f});
    if (engine::Text* name = playerName.Get()) name->SetText(racer.playerName);
    SetScoreText(racer.playerScore);
    playerID = racer.playerID;
    // Comes last so the player's own look is laid over the common one.
    if (playerID == PlayerID::You) SetUser();
}

void FoodTruckRacePlayerView::SetUser() {
    if (engine::Image* truck = _trolleyImage.Get(); truck != nullptr && !_trolleySprite.empty())
        truck->SetSprite(engine::SpriteLibrary::Get(_trolleySprite));
    if (engine::Image* frame = _profileBackgroundImage.Get();
        frame != nullptr && !_profileBackgroundSprite.empty())
        frame->SetSprite(engine::SpriteLibrary::Get(_profileBackgroundSprite));
    if (engine::Image* tip = _tooltip.Get(); tip != nullptr && !_tooltipSprite.empty())
        tip->SetSprite(engine::SpriteLibrary::Get(_tooltipSprite));
    if (engine::Text* name = playerName.Get()) {
        name->color = _playerNameMaterial;
        name->bold = true;
    }
}

// Callers that count reports must expect two from each lane, even when the score has not changed.
void FoodTruckRacePlayerView::UpdateScore(int score, int goal, std::function<void()> report) {
    if (PlayerScore < score)
        if (engine::Animator* drive = animator.Get()) drive->Play(_animationName);
    // The finish is recorded before the truck moves, so podium order follows the order of these
    // calls and not the random drive times.
    if (score >= goal)
        if (FoodTruckEventHandler* event = FoodTruckEventHandler::Instance())
            event->OnPlayerReachedGoal(playerID);
    // The old score is saved before it is overwritten; otherwise old and new would always match
    // and the truck would jump instead of drive.
    const int old = PlayerScore;
    PlayerScore = score;
    engine::Weak<FoodTruckRacePlayerView> weak(this);
    ShowTruckProgressAnimation(old, score, goal, [weak, score, report = std::move(report)] {
        if (FoodTruckRacePlayerView* lane = weak.Get()) lane->SetScoreText(score);
        if (report) report();
    });
}

void FoodTruckRacePlayerView::ShowTruckProgressAnimation(int oldScore, int newScore, int goal,
                                                         std::function<void()> action) {
    engine::RectTransform* truck = trolleyTransform.Get();
    // Clamped so a score above the goal stops at the end marker. With markers at -100 and 100,
    // score 30 of 120 gives 0.25 and y = -50; 150 of 120 gives 1 and y = 100. A goal of 0 or less
    // counts as reached.
    const float fraction =
        goal > 0 ? std::clamp(static_cast<float>(newScore) / static_cast<float>(goal), 0.0f, 1.0f) : 1.0f;
    const float y = StartY() + fraction * (EndY() - StartY());
    // With no truck to move, both reports are made at once so the caller is not left waiting.
    if (truck == nullptr) {
        action();
        action();
        return;
    }
    // An unchanged score places the truck without a drive. This also puts a truck in position
    // after SetView loaded a score above 0. One report comes from the tween's completion, the
    // other from the direct call.
    if (oldScore == newScore) {
        engine::Tweens::LocalMoveY(truck->transform(), y, 0.0f)
            .SetTarget(&truck->transform())
            .OnComplete(action);
        action();
        return;
    }
    SetScoreText(oldScore);
    const float seconds = engine::Random::Range(kMinDrive, kMaxDrive);
    // The delayed call can outlive the lane's parts, so truck and text are held weakly and looked
    // up again when it runs.
    engine::Weak<engine::RectTransform> weakTruck(truck);
    engine::Weak<engine::Text> weakText(playerScore.Get());
    engine::Tweens::DelayedCall(
        kStartDelay,
        [weakTruck, weakText, y, seconds, oldScore, newScore, action] {
            engine::RectTransform* moving = weakTruck.Get();
            if (moving == nullptr) {
                action();
                action();
                return;
            }
            engine::Tweens::LocalMoveY(moving->transform(), y, seconds)
                .SetTarget(&moving->transform())
                .OnComplete(action);
            // This first report also writes the new score into the label; the count below then
            // takes the label over from the old score.
            action();
            // The running value is shared because the tween's getter and setter outlive this
            // function. Going from 20 to 50, an interim 34.6 is shown as 35.
            auto counted = std::make_shared<float>(static_cast<float>(oldScore));
            engine::Tweens::To<float>(
                [counted] { return *counted; },
                [counted, weakText](float value) {
                    *counted = value;
                    if (engine::Text* text = weakText.Get())
                        text->SetText(std::to_string(static_cast<int>(std::lround(value))));
                },
                static_cast<float>(newScore), seconds)
                .SetTarget(weakText.Get());
        })
        .SetUpdate(true)
        .SetTarget(this);
}

}  // namespace game
