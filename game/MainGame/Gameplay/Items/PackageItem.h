#pragma once
#include <memory>
#include <string>

#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Gameplay/Items/PackageItemPlayerData.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ScriptableObjects/Items/PackageItemDataSO.h"

namespace game {

/// A package of items: filled with a random list when it is made, it hands
/// out the next id as a wrapped item on the nearest empty cell at each
/// second tap, and leaves the board when the list is empty. Storable, not
/// mergeable. Made by the ItemsFactory from the package template (the shop's
/// package offers, the board layout); lives until its last item is out.
class PackageItem final : public BaseItem,
                          public IStorageItem,
                          public IDraggable,
                          public IPointerSecondClick {
public:

    static ItemTemplate MakeTemplate();

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return _packageItemDataSO.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Package; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    /// A record without ids (a package from the starting board) is filled afresh.
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;

    std::string ItemId() const override { return BaseItem::ItemId(); }
    void OnEnterStorage() override { LeaveBoardForStorage(); }
    void OnExitStorage() override { ReturnFromStorage(); }
    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void OnPointerSecondClick() override;

    const PackageItemPlayerData& PlayerData() const { return _packageItemPlayerData; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PackageItem>(*this); }

private:
    void SpawnItem();
    void SpawnItemAtNearestCell();
    void BindDefinition(std::shared_ptr<const game::BaseItemDataSO> definition);

    std::shared_ptr<const PackageItemDataSO> _packageItemDataSO;
    PackageItemPlayerData _packageItemPlayerData;
};

}  // namespace game
