#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemData.h"

namespace game {

/// Puts one item on the entity (and takes it off when played backwards).
class ItemAddCommand final : public BaseCommand {
public:
    ItemData itemData;

    void SetItemData(ItemData data) { itemData = std::move(data); }
    const std::string& TargetItemId() const { return itemData.LumaroAssetId().Id(); }

    void ExecuteCommand(Callback onComplete) override;
    void UndoCommand(Callback onComplete) override;
    void ExecuteCommandInstant(Callback onComplete) override;
    void UndoCommandInstant(Callback onComplete) override;
    /// Appends the slot's entry to the saved look, then saves.
    void ExecuteSaveFilter() override;
    /// Appends the asset's entry, marks the task done, then saves.
    void UpdateSaveState() override;
    void ResetCommand() override {}
    std::string GetDesc() const override;
    std::string GetFilterDesc() const override;
};

}  // namespace game
