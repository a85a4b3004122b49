#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/IDeleteable.h"
#include "game/MainGame/Gameplay/Items/IDragStart.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Items/ISellableItem.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/ScriptableObjects/Items/SimpleItemDataSO.h"
#include "game/MainGame/Systems/Orders/IServableItem.h"

namespace game {

/// The plain mergeable item: every chain step that is no source or special
/// kind. Orders ask for it, the player sells or deletes it (once undoable)
/// and stores it. Made by the ItemsFactory from the simple-item template;
/// lives until it is merged, served, sold or deleted.
class SimpleItem final : public BaseItem,
                         public IServableItem,
                         public IStorageItem,
                         public IDraggable,
                         public IMergeableItem,
                         public ISellableItem,
                         public IDeleteable,
                         public IDragStart {
public:
    engine::Weak<engine::GameObject> tickGO;    // the order-ready tick; set by the template
    engine::Weak<engine::GameObject> _maxTick;  // the chain's-end marker; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition_.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Simple; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    /// The record it was loaded from, unchanged; a new item's {"itemId":..,"itemType":1}.
    std::string GetData() override;
    void SetInteraction(bool value) override;
    void SetSprite() override;
    void SetInfoView() override;
    void DestroyItem() override;
    void ItemMoveAnimationEnd() override;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    bool IsReady() const override { return _isReady; }
    void OnItemReadyToServe(bool isReady) override;
    void OnItemServed() override;
    void OnEnterStorage() override;
    void OnExitStorage() override;
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override;
    void OnSellItem() override;
    void OnUndoSellItem() override;
    void OnDeleteItem() override;
    void OnUndoDeleteItem() override;
    void OnStartDrag() override;

    const SimpleItemDataSO* SimpleDefinition() const { return _simpleItemDataSO; }
    const RewardData& SellRewardData() const { return sellRewardData; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SimpleItem>(*this); }

private:
    void Leave();  // the last steps of a sale or deletion: out of every list, object gone

    std::shared_ptr<const game::BaseItemDataSO> definition_;
    const SimpleItemDataSO* _simpleItemDataSO = nullptr;   // definition_ as a simple one, or none
    std::optional<BaseItemPlayerData> baseItemPlayerData;  // the record it was loaded from
    std::string loadedText_;                               // that record's text, written back as it was
    RewardData sellRewardData;
    bool _isReady = false;
};

}  // namespace game
