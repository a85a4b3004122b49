#pragma once
// A board with one energy source over the board fixture's content: source
// "L1_Can" of category "Can", spawning flowers and tools, with a cooldown
// step {3 spawns, 120 s, 20 gems} and the feeder's counters for its category.
#include <memory>
#include <string>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItemDataSO.h"
#include "tests/game/MainGame/FX/ToastPictures.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game::testing {

inline constexpr const char* kSources = R"({"categoryDataSOs":[{"categoryId":"Can","items":[
  {"itemType":17,"itemId":"L1_Can","itemName":"Can","level":1,
   "sellingCost":{"rewardId":{"stringId":"Coin"},"quantity":10},
   "rechargePercentageForAd":50,"timerDataVersion":1,"resetTimeGap":3600,"itemDataVersion":1,
   "itemProbabilityDatas":[{"levelRange":{"min":1,"max":99},"threshold":5,"itemInfos":[
     {"itemId":{"stringId":"L1_Flower"},"probability":70},{"itemId":{"stringId":"L1_Tool"},"probability":30}]}],
   "levelBaseItemTimerDatas":[{"levelRange":{"min":1,"max":99},"itemTimerDatas":[
     {"spawnCount":3,"seconds":120,"rechargeCost":{"rewardId":{"stringId":"Gem"},"quantity":20}}]}]}]}]})";

inline std::shared_ptr<BoardItemsDataSO> SourceSet(const std::string& text = kSources) {
    return NewSimpleSourceItemDataSO::LoadSet(engine::ContentFile::FromText("Items/SourceItems", text));
}

/// Enters a board of `rows` with the given records and the source set;
/// with the global records when withSaves, so the book is saved.
inline void EnterWithSources(BoardSession& s, const std::vector<int>& rows, const std::string& liveBuildData,
                             bool withSaves = false) {
    s.session.reset();
    s.session = std::make_unique<WalletSession>();
    if (withSaves) engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
    engine::GameObject::Create("Discovery").AddComponent<DiscoveryHandler>();
    game::testing::GiveToastPictures(
        engine::GameObject::Create("Toasts").AddComponent<ToastMessageHandler>());
    s.content = MakeContent(rows, liveBuildData);
    s.content.sources = SourceSet();
    engine::Instantiate(BoardBuilder::Make(s.content));
    BoardEntry::InitializeBoard();
}

}  // namespace game::testing
