#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One reward cell of a task card: the reward's picture and "x" + quantity.
/// On each cell's object, filled by its TaskViewSlot.
class TaskSlotReward final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> rewardImage;
    engine::Weak<engine::Text> rewardText;

    void SetReward(const RewardData& reward);
    void SetActive(bool flag) { gameObject().SetActive(flag); }
    bool IsActive() const { return gameObject().activeSelf(); }

    /// The picture of a reward or item id: the board's sprite table when the
    /// board is loaded, else the id's own artwork, else the item placeholder.
    static engine::SpritePtr ItemSprite(const std::string& id);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TaskSlotReward>(*this);
    }
};

}  // namespace game
