#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/MainGame/Gameplay/Items/Special/SpecialItemData.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// The definition of a timer-special item: a locked chest with one fixed
/// list of contents, its unlock timer, the skip price and the share of the
/// timer a watched ad takes off. Read with the special items
/// (SpecialItemDataSO::LoadSet); shared, read-only, by every item made of it.
class TimerSpecialItemSO final : public BaseItemDataSO {
public:
    static constexpr const char* DESCRIPTION = "Tap to spawn items.";
    static constexpr const char* ANOTHER_UNLOCKING_TEXT = "You can only unlock one item at a time.";

    int totalDrops = 0;               // not read
    std::string description;          // not read: the item says DESCRIPTION
    int CoolDownTime = 0;             // seconds of the unlock timer; above 0
    RewardData unlockCost;            // the price of skipping the whole timer
    std::string typeForInfo;          // the kind word of the locked item's description
    int rechargePercentageForAd = 0;  // of CoolDownTime one watched ad takes off; 0..100
    bool canUnlockByAd = false;
    std::vector<SpecialItemEntry> itemDatas;  // the contents; at least one of quantity above 0

    std::string Description() const override { return DESCRIPTION; }
    std::string GetDescriptionLockedItem() const {
        return "Tap on the unlock button to start unlocking this " + typeForInfo + " for exciting rewards!";
    }
    std::string GetDescriptionWhenAnotherItemUnlocking() const { return ANOTHER_UNLOCKING_TEXT; }
    std::vector<std::string> GetSpawnItem() const { return SpecialItemData::Expand(itemDatas); }
    /// The id of each entry in list order, repeats kept.
    std::optional<std::vector<std::string>> SpawnItemList() const override {
        std::vector<std::string> ids;
        for (const SpecialItemEntry& entry : itemDatas)
            ids.push_back(entry.itemId.stringId);
        return ids;
    }
};

}  // namespace game
