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

/// A Dog Rescue token on the board: its quantity is the tokens it is worth.
/// A second tap on the selected token (or the info bar's collect button)
/// counts them for the event, frees its cell, saves the board and leaves, all
/// in that tap; the flight of its tokens to the board's Dog Rescue button is
/// only shown. Merges along its chain and can be stored like any chain item.
/// Made by the ItemsFactory from the token template; lives until it is
/// collected, merged away or converted after its run.
class DogRescueItem final : public BaseItem,
                            public IStorageItem,
                            public IDraggable,
                            public IMergeableItem,
                            public ICollectableItem,
                            public IPointerSecondClick {
public:
    static constexpr int kMaxTokens = 5;  // icons of one flight
    static constexpr float kTokenSpread = 0.5f;

    static ItemTemplate MakeTemplate();

    engine::Weak<engine::GameObject> _maxTick;  // the chain's-end marker; set by the template

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return _collectableItemDataSO.get(); }
    game::ItemType ItemType() const override { return game::ItemType::DogRescueCollectable; }
    std::string Description() const override;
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
    /// The tokens to the event's pending count, with the collection analytics.
    void CollectItem() override;
    void OnPointerSecondClick() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DogRescueItem>(*this);
    }

private:
    std::shared_ptr<const CollectableItemDataSO> _collectableItemDataSO;
    std::optional<BaseItemPlayerData> _baseItemPlayerData;  // the record read at loading
};

}  // namespace game
