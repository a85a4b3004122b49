#pragma once
// A game session for the experience levels and the feature gates: the
// wallet session (wallet, board-side container, save coordinator) plus the
// popup queue, the level-up popup, the experience level manager with a small
// table, and a board entry that loads the order level and runs the
// first-entry grant. Shared by the Progression and UnlockFeature suites.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/MainGame/DataManagement/CloudLevelDataSaveStrategy.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Progression/OverrideDataParser.h"
#include "game/MainGame/Progression/XpLevelCompleteView.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game::testing {

class ProgressionSession {
public:
    ProgressionSession() {
        queue = &engine::GameObject::Create("Queue").AddComponent<QueueHandler>();
        engine::GameObject& popupObject = engine::GameObject::Create("XpLevelCompleteView");
        popupObject.SetActive(false);
        popup = &popupObject.AddComponent<XpLevelCompleteView>();
        GameplayUIManager* views = GameplayUIManager::Instance();
        views->views.emplace_back(popup);
        views->MapViews();

        levels = &engine::GameObject::Create("ExperienceLevels").AddComponent<ExperienceLevelManager>();
        levels->experienceLevels = {
            {10, {{"Coin", 5}}},
            {30, {{"Gem", 2}, {"Coin", 1}}},
            {60, {{"Energy", 3}}},
        };
    }

    /// The board object as a board entry builds it: the level save strategy,
    /// the order level (which loads when it wakes) and the grant, run.
    engine::GameObject& EnterBoard(std::vector<ForceRewardBind> binds) {
        engine::GameObject& board = engine::GameObject::Create("Board");
        board.SetActive(false);
        CloudLevelDataSaveStrategy& strategy = board.AddComponent<CloudLevelDataSaveStrategy>();
        strategy.id = ComponentId("LevelData");
        board.AddComponent<CoreLevelManager>().cloudLevelDataSaveStrategy = &strategy;
        parser = &board.AddComponent<OverrideDataParser>();
        parser->forceRewardBinds = std::move(binds);
        board.SetActive(true);
        parser->ParseDataForOldUsers();
        board_ = &board;
        return board;
    }

    void LeaveBoard() {
        if (engine::GameObject* board = board_.Get()) engine::DestroyImmediate(*board);
    }

    DataManager& wallet() { return *save.wallet; }

    WalletSession save;  // first: it makes the world everything else lives in
    QueueHandler* queue = nullptr;
    XpLevelCompleteView* popup = nullptr;
    ExperienceLevelManager* levels = nullptr;
    OverrideDataParser* parser = nullptr;  // of the last board entry

private:
    engine::Weak<engine::GameObject> board_;
};

}  // namespace game::testing
