#pragma once
#include <functional>
#include <memory>

#include "game/MainGame/LumaroMeta/Scripts/Commands/ForwardOnlyCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"

namespace game {

/// A scenario's last step: marks it finished and opens the next one, at once
/// when the next is on the device, else once its download completes. On the
/// catalog's last scenario there is nothing to open: it warns and calls back.
/// Its only play is forwards with effects: the other three do nothing and
/// never call back.
class NextScenarioCommand final : public ForwardOnlyCommand {
public:
    int scenarioIndexToEnd = 0;              // 1-based; the save's unlocked scenario when built
    game::PlayerData* playerData = nullptr;  // the story save, which outlives every command

    /// Calls back right after the next scenario's load starts, or at once
    /// when that scenario still has to be downloaded or does not exist.
    void ExecuteCommand(Callback onComplete) override;
    /// Unlocks the next scenario, hands the finished scenario's board area to
    /// the board, marks the task done and saves.
    void UpdateSaveState() override;
    std::string GetDesc() const override { return "Ends Scenario"; }
    std::string GetFilterDesc() const override { return "Nothing to filter"; }

private:
    using Listener = std::shared_ptr<std::function<void(const std::shared_ptr<const ScenarioAssetDataSO>&)>>;

    /// Loads scenario n into the player's loader (after closing a visit) and
    /// calls onStarted as soon as the load has begun.
    static void OpenNextScenario(int scenarioIndex, int endedScenario, const Callback& onStarted);
    void WaitForDownload(const std::shared_ptr<const ScenarioAssetDataSO>& entry);

    std::weak_ptr<Listener::element_type> waiting_;  // the listener of a download still awaited
};

}  // namespace game
