#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemChoiceCommand.h"

namespace game {

/// Puts on one of several new looks the player picks; the task may or may
/// not replace a look already there.
class ItemAddWithChoiceCommand final : public ItemChoiceCommand {
public:
    void UndoCommand(Callback done) override { Backward(false, std::move(done)); }
    void UndoCommandInstant(Callback done) override { Backward(true, std::move(done)); }
    /// The choices' slots hold the first choice again.
    void ExecuteSaveFilter() override { FilterTo(0); }
    void UpdateSaveState() override;
    /// Every choice, marked against the look set now when there is one.
    std::vector<ChoiceItemData> GetChoiceItemsData() override;

private:
    void Backward(bool instant, Callback done);
};

}  // namespace game
