#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Handler/ItemsFactory.h"

namespace game {

/// An item under a wrapping: it cannot be dragged and takes nothing but an
/// equal item, whose merge frees both into the next item of the chain. Made
/// by the ItemsFactory from the wrapped template (opened boxes, wrapped
/// sources and the board layout); lives until it is merged away.
class WrapedItem final : public BaseItem, public IMergeableItem {
public:
    static ItemTemplate MakeTemplate();

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return _baseItemDataSO.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Wrapped; }
    std::string Description() const override { return "Unlock grid cell by merging similar item."; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override {
        InitItem(std::move(definition));
    }
    void InitItem(std::shared_ptr<const game::BaseItemDataSO> definition);
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    /// {"itemId", "itemType": 3}, new or loaded.
    std::string GetData() override;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<WrapedItem>(*this); }

private:
    std::shared_ptr<const game::BaseItemDataSO> _baseItemDataSO;
    std::optional<BaseItemPlayerData> _baseItemPlayerData;  // the record read at loading
};

}  // namespace game
