#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ChoiceItemData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {

/// What the two choice commands share: their choices, the look set before
/// the task (the old item) and the choice applied last (the new item), the
/// previews forwards and backwards with their completion counting, the
/// unlock of a locked choice. The choice is the record at
/// PlayerChoiceInput's position in the full list; one must be selected
/// before any play, save or unlock step. Owned by a shared pointer (its
/// task's), which the item operations' completions hold weakly.
class ItemChoiceCommand : public BaseCommand, public std::enable_shared_from_this<ItemChoiceCommand> {
public:
    std::vector<ChoiceItemData> choiceItemsData;
    std::optional<LumaroId> oldItemId;
    std::optional<LumaroId> newItemId;
    Callback onComplete;
    int finishedCount = 0;
    int totalEffects = 0;

    /// One choice per record, in order, read against the entity's record's unlocks.
    virtual void SetItemsData(const std::vector<ItemData>& records, const ScenarioEntity::ItemMap& lookup);

    void ExecuteCommand(Callback done) override { Forward(false, std::move(done)); }
    void ExecuteCommandInstant(Callback done) override { Forward(true, std::move(done)); }
    void ResetCommand() override;
    std::string GetDesc() const override;
    std::string GetFilterDesc() const override;
    bool IsCommandExecutable() const override;
    void TryActivateExecution(std::function<void(bool)> onResult) override;

    const ChoiceItemData& GetCurrentChoice() const;
    std::string ReadPlayerChoice() const { return GetCurrentChoice().ItemData.LumaroAssetId().Id(); }
    /// The asset id of the first choice whose item is set now, or none (logged).
    std::optional<LumaroId> FindPreviouslySetId() const;

protected:
    void Forward(bool instant, Callback done);
    /// Starts one counted item operation; the play must have counted it first.
    void Operate(const LumaroId& id, bool set, bool instant);
    void OneEnded();
    /// Removes every saved entry of any of the choices' assets.
    void RemoveEveryChoice();
    /// Adds the unlock entry of the new item once, when it was just paid
    /// through TryActivateExecution: a locked choice only previewed stays locked.
    void RecordUnlock();

    std::optional<std::string> paidUnlockId_;  // the asset whose unlock was paid, until recorded
    void FilterTo(std::size_t defaultRecord);
};

}  // namespace game
