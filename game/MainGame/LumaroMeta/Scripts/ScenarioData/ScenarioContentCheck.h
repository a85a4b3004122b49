#pragma once
#include <memory>
#include <set>
#include <string>

#include "engine/content/ContentFolder.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimationDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAsset.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CommonScenarioDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioAssetDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// The loaded assets of one scenario, each read from its own address.
struct ScenarioContent {
    int scenarioIndex = 1;
    std::shared_ptr<const ScenarioAssetDataSO> entry;       // "scenario" + N
    std::shared_ptr<const ScenarioEntitySO> character;      // "char" + N
    std::shared_ptr<const CharacterAnimationDataSO> clips;  // "char" + N + "_animations_data"
    std::shared_ptr<const ScenarioEntitySO> room;           // "room" + N
    std::shared_ptr<const CommonScenarioDataSO> common;     // "scenario" + N + "_common_data"
    std::shared_ptr<const DialogueAsset> dialogue;          // "dialogue" + N
};

/// The checks that span a scenario's assets, run once all of them are in
/// hand: each asset checks its own fields as it is read, these check that
/// they agree. Entity tasks only add, remove and change looks; the common
/// tasks (the reveal and the step to the next scenario) sit in the last
/// group; every task is in a group and its index is the scenario's only one;
/// exactly the tasks with choices have an edit button;
/// every dialogue a task, a segment or the opening of the scenario plays
/// exists; every clip is an animation of the character's skeleton, which
/// has the two idle clips; every reward is a wallet id with a picture; the
/// catalog entry lists the scenario's six addresses and the catalog has them.
/// A fault throws engine::ContentError naming the asset and the field.
class ScenarioContentCheck final {
public:
    /// catalogAddresses: every address the pack catalog holds.
    static void Check(const ScenarioContent& scenario, const std::set<std::string>& catalogAddresses,
                      const std::set<std::string>& walletIds);

    /// The wallet's ids: every id of the Reward/*DataHandlerIds assets.
    static std::set<std::string> WalletIds(const engine::ContentFolder& folder);
};

}  // namespace game
