#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"

namespace game {

/// One card of the gift box's stack: the picture of the top gift, shown only
/// while the card carries one. On each card object the box's builder makes.
class RewardStackCard final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> rewardImage;  // its object is hidden while the card has no picture

    /// The item's sprite; shows the picture.
    void SetImage(const std::string& rewardName);
    void ResetImage();
    bool HasImage() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardStackCard>(*this);
    }
};

}  // namespace game
