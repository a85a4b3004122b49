#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Reward/RewardData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One reward slot of the seasonal offer's popup: the reward's picture and "x" quantity.
class ChristmasOfferViewRewardItem final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> image;  // set by the template
    engine::Weak<engine::Text> text;    // set by the template

    void SetData(const RewardData& reward);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChristmasOfferViewRewardItem>(*this);
    }
};

}  // namespace game
