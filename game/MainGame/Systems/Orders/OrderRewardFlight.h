#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class TopBarElement;

/// One reward icon flying from a served card to the top-bar counter of its
/// id. The wallet was paid before it starts; on landing the counter shows the
/// wallet's amount (through FxItemFactory) and the icon destroys itself. It
/// lives on its own object under the card's canvas, so it outlives the card
/// that launched it and touches the counter only through a Weak; when the
/// board goes mid-flight the icon goes with its canvas, and the counter shows
/// the paid amount the next time it is set up.
class OrderRewardFlight final : public engine::Behaviour {
public:
    float seconds = 0.6f;  // game time from the card to the counter

    /// Launches the flight of reward from a screen point under canvas; lands
    /// at once (counter told, nothing made) when no counter shows the id.
    static void Launch(const RewardData& reward, engine::Vector3 screenStart, engine::GameObject& canvas);
    /// The counter of a wallet id, or none.
    static TopBarElement* FindCounter(const std::string& rewardId);
    /// Flights under way now.
    static int RunningCount();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<OrderRewardFlight>(*this);
    }

protected:
    void Start() override;

private:
    engine::Routine Fly();
    static void Land(const RewardData& reward, engine::Vector3 at);

    RewardData reward_;
    engine::Vector3 start_;
    engine::Weak<TopBarElement> counter_;
    bool landed_ = false;
};

}  // namespace game
