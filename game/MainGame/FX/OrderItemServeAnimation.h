#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/FX/PositionMap.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class OrderItemView;

/// The flights of served board items to the card that ordered them. The card
/// records its item views as landing points before it serves; each served
/// item flies to the first point of its id; when a flight lands and no other
/// runs, the end action runs once. A manager of the board; its flights end
/// with it (an item whose object dies mid-flight lands at once).
class OrderItemServeAnimation final : public Manager<OrderItemServeAnimation> {
public:
    float flightSeconds = 0.4f;  // game time of one flight
    float arcHeight = 0.6f;      // world units the flight bows up at its middle

    std::function<void()> animationEndAction;

    void AddItemPositions(const std::vector<OrderItemView*>& views);
    void SetAnimationEndAction(std::function<void()> action) { animationEndAction = std::move(action); }
    /// Flies item to the first landing point of itemId; an item that is none
    /// or not shown (kept in storage), or has no landing point, lands at once.
    void PlayAnimation(const std::string& itemId, engine::GameObject* item, std::function<void()> onLanded);
    /// Keeps the end action back while a serve hands out its items, so an item
    /// that lands at once does not end the serve before the others take off.
    void HoldEndAction() { holding_ = true; }
    /// Ends the hold; when nothing flies, drops the points left and runs the
    /// end action (served items that all left without a flight).
    void LandWithoutFlights();
    int RunningCount() const { return running_; }

private:
    engine::Routine Fly(engine::Weak<engine::GameObject> item, engine::Vector3 screenEnd,
                        std::function<void()> onLanded);
    void Landed(const std::function<void()>& onLanded);
    /// A screen point on the board's plane z, through the main camera (none: the same point).
    static engine::Vector3 BoardPointOf(engine::Vector3 screen, float z);

    std::vector<PositionMap> landings_;  // positions are screen points: the cards' canvas is screen space
    int running_ = 0;
    bool holding_ = false;
};

}  // namespace game
