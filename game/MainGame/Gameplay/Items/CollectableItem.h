#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/ICollectableItem.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ScriptableObjects/Items/CollectableItemDataSO.h"

namespace game {

/// A currency or energy pickup: the second tap (or the info bar's collect
/// button) pays its quantity into the wallet id of its chain, flies the
/// reward to the top bar and leaves the board. Merges like any chain item
/// and can be stored. Made by the ItemsFactory from the collectable
/// template; lives until it is collected or merged away.
class CollectableItem final : public BaseItem,
                              public IStorageItem,
                              public IDraggable,
                              public IMergeableItem,
                              public ICollectableItem,
                              public IPointerSecondClick {
public:
    static ItemTemplate MakeTemplate();

    engine::Weak<engine::GameObject> _maxTick;  // the chain's-end marker; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return _itemDataSO.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Collectable; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetInteraction(bool value) override;
    void SetSprite() override;
    void SetInfoView() override;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    /// Pays the quantity into the chain's wallet id; the counter is left to the flight.
    void CollectItem() override;
    void OnPointerSecondClick() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CollectableItem>(*this);
    }

private:
    std::shared_ptr<const CollectableItemDataSO> _itemDataSO;
    std::optional<BaseItemPlayerData> _baseItemPlayerData;  // the record read at loading
};

}  // namespace game
