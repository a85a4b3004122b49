#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/Gameplay/Bubble/BubbleUnlockData.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// The bubbles' tuning: the gem price of bursting a bubble and the item a
/// bubble leaves when its time runs out. Read once at start-up from
/// content/Items/BubbleDataSO.json and shared by every board's bubbles and
/// the bubbles' remote record, which may replace the price table; alive for
/// the whole run.
struct BubbleDataSO {
    static constexpr int kLowestBubbleLevel = 4;  // bubbles hold items of this level and above
    static constexpr const char* kContentFile = "Items/BubbleDataSO";

    std::vector<BubbleUnlockData> unlockData;  // steps by rising bubbleCount; see FindUnlockDataFault
    ComponentId bubbleDropItem{std::string(ComponentId::None)};  // "None": the bubble leaves nothing

    /// The price of a bubble holding an item of this level once bubbleCount
    /// bubbles were made: the last step whose bubbleCount is below it, else
    /// the first step. A level past the step's prices reads its last price.
    int GetUnlockCost(int level, int bubbleCount) const;

    /// Why a price table cannot be played with, naming the field
    /// ("unlockData[1].unlockCost"); empty when it can. A table must hold a
    /// step, its steps must not go down in bubbleCount, and every step must
    /// price each level from kLowestBubbleLevel up to highestLevel (at least
    /// kLowestBubbleLevel) with no negative price.
    static std::string FindUnlockDataFault(const std::vector<BubbleUnlockData>& unlockData,
                                           int highestLevel = kLowestBubbleLevel);
    /// The highest level every step of the table prices (its shortest price list).
    int PricedLevels() const;

    /// Throws engine::ContentError naming the asset and the field.
    static BubbleDataSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BubbleDataSO, unlockData, bubbleDropItem)

}  // namespace game
