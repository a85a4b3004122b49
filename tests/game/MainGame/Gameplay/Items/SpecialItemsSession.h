#pragma once
// A board over the board fixture's content plus one set of special items:
// a "Coin" collectable of 25, a package of A (2..2) and B (0..5) with 4
// drops, a reward selection among three flowers and tools, and the two
// boosters.
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "tests/game/MainGame/FX/ToastPictures.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game::testing {

inline constexpr const char* kSpecials = R"({"categoryDataSOs":[
  {"categoryId":"Coin","items":[
    {"itemType":6,"itemId":"L1_Coins","nextItemId":"L2_Coins","level":1,"itemName":"Coins","quantity":25},
    {"itemType":6,"itemId":"L2_Coins","level":2,"itemName":"Coins","quantity":60}]},
  {"categoryId":"Crate","items":[
    {"itemType":8,"itemId":"L1_Crate","itemName":"Crate","totalDrops":4,"itemInfos":[
      {"itemId":{"stringId":"L1_Flower"},"dropRange":{"min":2,"max":2},"probability":1},
      {"itemId":{"stringId":"L1_Tool"},"dropRange":{"min":0,"max":5},"probability":1}]}]},
  {"categoryId":"Chest","items":[
    {"itemType":18,"itemId":"L1_Chest","itemName":"Chest","description":"Choose one",
     "rewardIds":[{"stringId":"L2_Flower"},{"stringId":"L3_Flower"},{"stringId":"L2_Tool"}]}]},
  {"categoryId":"HotPlate","items":[
    {"itemType":15,"itemId":"L1_Ticket","itemName":"Ticket","noOfSeconds":300}]},
  {"categoryId":"Recharge","items":[
    {"itemType":14,"itemId":"L1_Recharge","itemName":"Recharge",
     "coolDownSourceItemIds":[{"stringId":"L1_Well"},{"stringId":"L1_Pump"}]}]}]})";

inline std::shared_ptr<BoardItemsDataSO> SpecialSet(const std::string& text = kSpecials) {
    return BoardItemsDataSO::Load(engine::ContentFile::FromText("Items/SpecialSources", text));
}

/// Enters a board of `rows` with the given records and the special set.
inline void EnterWithSpecials(BoardSession& s, const std::vector<int>& rows,
                              const std::string& liveBuildData) {
    s.session.reset();
    s.session = std::make_unique<WalletSession>();
    engine::GameObject::Create("Discovery").AddComponent<DiscoveryHandler>();
    game::testing::GiveToastPictures(
        engine::GameObject::Create("Toasts").AddComponent<ToastMessageHandler>());
    s.content = MakeContent(rows, liveBuildData);
    s.content.specials = SpecialSet();
    engine::Instantiate(BoardBuilder::Make(s.content));
    BoardEntry::InitializeBoard();
}

}  // namespace game::testing
