#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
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

    std::function<void()> animationEndAction;

    void AddItemPositions(const std::vector<OrderItemView*>& views);
    void SetAnimationEndAction(std::function<void()> action) { animationEndAction = std::move(action); }
    /// Flies item (may be none: lands at once) to the first landing point of itemId.
    void PlayAnimation(const std::string& itemId, engine::GameObject* item, std::function<void()> onLanded);
    /// When nothing flies: drops the points left and runs the end action, for
    /// served items that left the board without a flight.
    void LandWithoutFlights();
    int RunningCount() const { return running_; }

private:
    struct Landing {
        std::string itemId;
        engine::Vector3 position;
    };
    engine::Routine Fly(engine::Weak<engine::GameObject> item, engine::Vector3 end,
                        std::function<void()> onLanded);
    void Landed(const std::function<void()>& onLanded);

    std::vector<Landing> landings_;
    int running_ = 0;
};

}  // namespace game
