#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IMergeableItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ScriptableObjects/Items/InfiniteEnergyBoosterItemDataSO.h"

namespace game {

/// A one-shot booster: the second tap pays its amount into the hot-plate
/// tickets ("HotPlateTicket", not the infinite-energy time) and it leaves
/// the board. Storable and mergeable. Made by the ItemsFactory from its
/// template; lives until used or merged away.
class InfiniteEnergyBoosterItem final : public BaseItem,
                                        public IStorageItem,
                                        public IDraggable,
                                        public IMergeableItem,
                                        public IPointerSecondClick {
public:
    static constexpr const char* kRewardId = "HotPlateTicket";

    static ItemTemplate MakeTemplate();

    const game::BaseItemDataSO* GetBaseItemDataSO() const override {
        return _infiniteEnergyBoosterItemDataSO.get();
    }
    game::ItemType ItemType() const override { return game::ItemType::InfiniteEnergyBooster; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void OnPointerSecondClick() override { CollectItem(); }
    void CollectItem();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<InfiniteEnergyBoosterItem>(*this);
    }

private:
    std::shared_ptr<const InfiniteEnergyBoosterItemDataSO> _infiniteEnergyBoosterItemDataSO;
    std::optional<BaseItemPlayerData> _baseItemPlayerData;  // the record read at loading
};

}  // namespace game
