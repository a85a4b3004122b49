#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BoxItemPlayerData.h"
#include "game/MainGame/Handler/ItemsFactory.h"

namespace game {

/// A closed box hiding an item until a merge lands beside it: it then opens
/// once, leaves the item wrapped in its cell after 0.25 s and is gone at
/// 0.75 s. Neither dragged nor merged. Made by the ItemsFactory from the box
/// template (the board layout places boxes); lives until it opens.
class BoxItem final : public BaseItem {
public:
    static constexpr float kSpawnDelay = 0.25f;  // seconds from opening to the wrapped item
    static constexpr float kRemoveDelay = 0.5f;  // further seconds until the box is gone

    static ItemTemplate MakeTemplate();

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return _baseItemDataSO.get(); }
    game::ItemType ItemType() const override { return game::ItemType::Box; }
    std::string Description() const override { return "Merge nearby objects to unlock an item in this box"; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    /// Every box leaves a wrapped item, whatever kind its record names.
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;
    void SetInfoView() override;

    /// Starts the opening; a box already opening ignores it.
    void OpenBox();
    bool IsOpening() const { return opening_; }
    void SetInitialPlayerData();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BoxItem>(*this); }

private:
    engine::Routine GenerateNewItem();

    std::shared_ptr<const game::BaseItemDataSO> _baseItemDataSO;
    BoxItemPlayerData _boxItemPlayerData;
    bool opening_ = false;  // the opening routine has started
};

}  // namespace game
