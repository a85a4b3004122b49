#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/SimpleShopItem.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// A shop section of fixed packs (gems, notes): its name and one simple
/// card per pack. Filled by StaticDealHandler.
class StaticDealPanel final : public engine::Behaviour {
public:
    std::string _dealName;
    engine::Weak<engine::Text> _dealNameText;
    std::vector<engine::Weak<SimpleShopItem>> _simpleShopItems;

    void Init(const std::vector<MultiRewardDataSO>& packs);
    void SetDealName();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StaticDealPanel>(*this);
    }
};

}  // namespace game
