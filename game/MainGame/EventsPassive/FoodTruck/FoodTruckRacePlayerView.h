#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/DataManagement/Records/PlayerRaceData.h"

namespace game {

/// One lane of the Food Truck race view: a racer's picture, name and score,
/// and the truck that drives up the lane from the start marker to the end
/// marker as the score nears the goal. Each UpdateScore reports twice: when
/// the truck starts and when it stops. On the lane's object in the race
/// view, for as long as the view; it keeps the truck's place between openings.
class FoodTruckRacePlayerView final : public engine::Behaviour {
public:
    static constexpr float kStartDelay = 0.83f;  // real seconds from the update to the truck's start
    static constexpr float kMinDrive = 1.5f;     // seconds of one drive, drawn in [kMinDrive, kMaxDrive]
    static constexpr float kMaxDrive = 2.5f;

    PlayerID playerID = PlayerID::You;  // run time: the lane's racer
    int PlayerScore = 0;                // run time: the score the truck stands at
    std::string _animationName = "Drive";
    engine::Weak<engine::Image> _avatar;
    engine::Weak<engine::Image> _trolleyImage;
    engine::Weak<engine::Image> _profileBackgroundImage;
    engine::Weak<engine::Image> _tooltip;
    engine::Weak<engine::Text> playerName;
    engine::Weak<engine::Text> playerScore;
    engine::Weak<engine::Animator> animator;  // may be empty
    engine::Weak<engine::RectTransform> startPosition;
    engine::Weak<engine::RectTransform> endPosition;
    engine::Weak<engine::RectTransform> trolleyTransform;
    std::string _trolleySprite;  // the player's own look
    std::string _profileBackgroundSprite;
    std::string _tooltipSprite;
    engine::Color _playerNameMaterial = engine::Color(0.75f, 0.25f, 0.10f, 1.0f);  // the player's name colour

    void SetView(const PlayerRaceData& racer);
    void SetUser();  // the player's own truck, frame, tooltip and name colour
    /// Records the racer at the goal when score reaches it, then drives the
    /// truck to score; report runs when the truck starts and when it stops.
    void UpdateScore(int score, int goal, std::function<void()> report);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckRacePlayerView>(*this);
    }

private:
    void ShowTruckProgressAnimation(int oldScore, int newScore, int goal, std::function<void()> action);
    float StartY() const;
    float EndY() const;
    void SetScoreText(int score);
};

}  // namespace game
