#pragma once
#include <optional>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntSetData.h"
#include "game/MainGame/Reward/RewardPlayerData.h"

namespace game {

/// One card still to take, as saved: how it is paid and what it pays.
struct TreasureHuntCardPlayerData {
    TreasureHuntPurchaseType purchaseType = TreasureHuntPurchaseType::Free;
    std::vector<RewardPlayerData> rewardDatas;

    std::vector<RewardData> GetRewardDatas() const { return RewardData::ParseRewardDataList(rewardDatas); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TreasureHuntCardPlayerData, purchaseType, rewardDatas)

/// The cards of the current set still to take, top card first.
struct TreasureHuntCurrentSetData {
    int currentSetIndex = 0;  // written as 0; the progress record holds the set's index
    std::vector<TreasureHuntCardPlayerData> treasureHuntCardDatas;

    TreasureHuntCurrentSetData() = default;
    /// A fresh copy of every card of set.
    explicit TreasureHuntCurrentSetData(const TreasureHuntSetData& set) {
        for (const CardData& card : set.cardDatas) {
            TreasureHuntCardPlayerData& copy = treasureHuntCardDatas.emplace_back();
            copy.purchaseType = card.purchaseType;
            for (const RewardData& reward : card.rewardDatas)
                copy.rewardDatas.push_back(reward.ToPlayerData());
        }
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TreasureHuntCurrentSetData, currentSetIndex,
                                                treasureHuntCardDatas)

/// What the treasure hunt keeps between sessions, saved as JSON text under
/// "TreasureHuntProgress". Fields are written by name in this order.
struct TreasureHuntProgressData {
    bool isCurrentSetComplete = false;  // every card of the current set taken
    int currentSetIndex = 0;            // the set in the asset's rotation
    int lastCollectedCardIndex = 0;     // cards taken from it so far
    engine::DateTime endTime;           // the set's end, game-clock local time
    std::optional<TreasureHuntCurrentSetData> treasureHuntCurrentSetData;  // the cards still to take
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TreasureHuntProgressData, isCurrentSetComplete,
                                                currentSetIndex, lastCollectedCardIndex, endTime,
                                                treasureHuntCurrentSetData)

}  // namespace game
