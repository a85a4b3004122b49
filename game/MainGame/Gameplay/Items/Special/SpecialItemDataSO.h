#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemData.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"

namespace game {

/// The definition of a special item, a chest that hands out one of its
/// drop sets an item per tap: whether a tap costs energy, whether it is
/// locked behind an unlock timer and what skipping that timer costs. Read
/// from content/Items/SpecialItems.json; shared, read-only, by every item
/// made of it.
class SpecialItemDataSO final : public BaseItemDataSO {
public:
    std::string description;
    bool isEnergyConsumable = false;               // each use costs 1 "Energy"
    bool isTimerItem = false;                      // locked until the unlock timer has run out
    int CoolDownTime = 0;                          // seconds of the unlock timer; above 0 for a timer item
    RewardData unlockCost;                         // the price of skipping the whole timer
    std::vector<SpecialItemData> specialItemData;  // alternative drop sets; not empty, none empty

    std::string Description() const override { return description; }
    /// Every id of every drop set, each once, in order of first appearance.
    std::optional<std::vector<std::string>> SpawnItemList() const override;
    /// One drop set picked uniformly at random, expanded.
    std::vector<std::string> PickDropSet() const;

    /// The special and timer-special definitions of a content file (items of
    /// kind 5 or 7 in categories). Throws engine::ContentError naming the
    /// asset and the field: another kind, an id listed twice, a level below 1,
    /// no drop set, an empty drop set, a quantity below 1, a timer of 0 s on a
    /// timer item, a negative price, an ad share outside 0..100.
    static std::shared_ptr<BoardItemsDataSO> LoadSet(const engine::ContentFile& file);
};

}  // namespace game
