#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ScriptableObjects/Items/RewardSelectionItemDataSO.h"

namespace game {

/// A pick-one reward: the second tap opens the reward-selection popup, and
/// the confirmed candidate takes this item's cell. Storable, not mergeable.
/// Made by the ItemsFactory from its template; lives until a choice is
/// confirmed.
class RewardSelectionItem final : public BaseItem,
                                  public IStorageItem,
                                  public IDraggable,
                                  public IPointerSecondClick {
public:
    static ItemTemplate MakeTemplate();

    const game::BaseItemDataSO* GetBaseItemDataSO() const override {
        return _rewardSelectionItemDataSO.get();
    }
    game::ItemType ItemType() const override { return game::ItemType::RewardSelection; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void OnPointerSecondClick() override;
    /// The chosen item replaces this one in its cell.
    void SpawnSelectedReward(const std::string& itemId);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RewardSelectionItem>(*this);
    }

private:
    std::shared_ptr<const RewardSelectionItemDataSO> _rewardSelectionItemDataSO;
    std::optional<BaseItemPlayerData> _baseItemPlayerData;  // the record read at loading
};

}  // namespace game
