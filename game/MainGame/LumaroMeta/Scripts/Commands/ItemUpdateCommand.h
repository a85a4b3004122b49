#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemChoiceCommand.h"

namespace game {

/// Swaps the look in place (the first item) for one of the choices after it.
class ItemUpdateCommand final : public ItemChoiceCommand {
public:
    std::vector<ChoiceItemData> filteredChoiceItemsData;  // the choices without the look in place

    void SetItemsData(const std::vector<ItemData>& records, const ScenarioEntity::ItemMap& lookup) override;
    void UndoCommand(Callback done) override { Backward(false, std::move(done)); }
    void UndoCommandInstant(Callback done) override { Backward(true, std::move(done)); }
    /// The choices' slots hold the first real choice, not the look in place.
    void ExecuteSaveFilter() override { FilterTo(1); }
    void UpdateSaveState() override;
    /// The real choices, marked against the look set now.
    std::vector<ChoiceItemData> GetChoiceItemsData() override;

private:
    void Backward(bool instant, Callback done);
};

}  // namespace game
