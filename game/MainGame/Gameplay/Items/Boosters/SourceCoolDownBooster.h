#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"
#include "game/MainGame/Gameplay/Items/IDraggable.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/ScriptableObjects/Items/SourceCoolDownBoosterDataSO.h"

namespace game {

/// A one-shot booster: the second tap ends the rest of every static simple
/// source on the board whose id its definition lists, and it leaves the
/// board (used up also when no listed source is there). Neither storable
/// nor mergeable. Made by the ItemsFactory from its template; lives until used.
class SourceCoolDownBooster final : public BaseItem, public IDraggable, public IPointerSecondClick {
public:
    static ItemTemplate MakeTemplate();

    const game::BaseItemDataSO* GetBaseItemDataSO() const override {
        return _sourceCoolDownBoosterDataSO.get();
    }
    game::ItemType ItemType() const override { return game::ItemType::SourceCoolDownBooster; }
    void Init(std::shared_ptr<const game::BaseItemDataSO> definition) override;
    void LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) override;
    std::string GetData() override;

    engine::Transform& Transform() override { return transform(); }
    void OnWrongDrop() override { ReturnAfterWrongDrop(); }
    void OnPointerSecondClick() override;
    /// StopCoolDown on each registered static simple source, once per matching listed id.
    void CoolDownSource();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SourceCoolDownBooster>(*this);
    }

private:
    std::shared_ptr<const SourceCoolDownBoosterDataSO> _sourceCoolDownBoosterDataSO;
    std::optional<BaseItemPlayerData> _baseItemPlayerData;  // the record read at loading
};

}  // namespace game
