#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemData.h"

namespace game {

/// Takes one item off the entity (and puts it back when played backwards).
class ItemRemoveCommand final : public BaseCommand {
public:
    ItemData itemData;

    void SetItemData(ItemData data) { itemData = std::move(data); }
    const std::string& TargetItemId() const { return itemData.LumaroAssetId().Id(); }

    void ExecuteCommand(Callback onComplete) override;
    void UndoCommand(Callback onComplete) override;
    void ExecuteCommandInstant(Callback onComplete) override;
    void UndoCommandInstant(Callback onComplete) override;
    /// Removes the first saved entry of the slot, then saves.
    void ExecuteSaveFilter() override;
    /// Removes every saved entry of the asset, marks the task done, then saves.
    void UpdateSaveState() override;
    void ResetCommand() override {}
    std::string GetDesc() const override;
    std::string GetFilterDesc() const override;
};

}  // namespace game
