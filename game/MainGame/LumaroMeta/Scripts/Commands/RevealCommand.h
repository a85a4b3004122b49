#pragma once
#include <memory>

#include "game/MainGame/LumaroMeta/Scripts/Commands/ForwardOnlyCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// A scenario's closing show of what the player built, through the story
/// manager's reveal. Its only play is forwards with effects: the other three
/// do nothing and never call back.
class RevealCommand final : public ForwardOnlyCommand {
public:
    std::shared_ptr<const ScenarioEntitySO> roomSO;
    std::shared_ptr<const ScenarioEntitySO> characterSO;

    /// Calls back when the whole reveal has ended.
    void ExecuteCommand(Callback onComplete) override;
    /// Marks the task done and saves.
    void UpdateSaveState() override;
    std::string GetDesc() const override { return "Executing Scenario Transition"; }
    std::string GetFilterDesc() const override { return "Ignoring Filter"; }
};

}  // namespace game
