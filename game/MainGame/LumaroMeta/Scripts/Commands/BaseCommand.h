#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ChoiceItemData.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"

namespace game {

class EntityAssetSO;
class Item;
class ScenarioEntity;

/// One task's change of the story world. It plays the change four ways
/// (with its effects or at once, forwards or backwards), each calling back
/// once it has played, and records it two ways: the save step when the
/// player does the task, the filter step when a save is rebuilt from the
/// done tasks. Built once per loaded scenario by the command factories and
/// kept on its task.
class BaseCommand {
public:
    using Callback = std::function<void()>;
    virtual ~BaseCommand() = default;

    int taskIndex = 0;
    engine::Weak<ScenarioEntity> targetEntity;
    /// The entity's record inside the story save. PlayerData keeps its
    /// records in place for the life of the save, so the address holds.
    EntitySaveData* TargetEntitySaveData = nullptr;

    virtual void ExecuteCommand(Callback onComplete) = 0;
    virtual void UndoCommand(Callback onComplete) = 0;
    virtual void ExecuteCommandInstant(Callback onComplete) = 0;
    virtual void UndoCommandInstant(Callback onComplete) = 0;
    virtual void ExecuteSaveFilter() = 0;
    virtual void UpdateSaveState() = 0;
    virtual void ResetCommand() = 0;
    virtual std::string GetDesc() const = 0;
    virtual std::string GetFilterDesc() const = 0;
    /// Whether the selected choice may be applied; only choice commands say no.
    virtual bool IsCommandExecutable() const { return true; }
    /// Unlocks the selected choice; commands without choices never call back.
    virtual void TryActivateExecution(std::function<void(bool)> onResult) { (void)onResult; }
    /// The choices to show; none for commands without choices.
    virtual std::vector<ChoiceItemData> GetChoiceItemsData() { return {}; }

    /// Whether a choice is paid with a currency (notes).
    bool HasPremiumItems();

    /// The entity's item asset of an asset id, or null.
    EntityAssetSO* GetItemSO(const std::string& assetId) const;
    /// That asset's item object, made on first use; null when the asset is unknown.
    Item* GetItem(const std::string& assetId) const;

protected:
    /// Writes the whole story save.
    static void SaveStory();
};

}  // namespace game
