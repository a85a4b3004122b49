#pragma once
#include <string>

namespace game {

/// The board items' events: sources, cooldowns, bubbles, special items and
/// collectables. Program-wide, no state; sent through the AnalyticsManager.
class ItemAnalytics final {
public:
    static void SourceGenerated(const std::string& sourceId, int levelNo);
    static void ItemCooldownStart(const std::string& itemType, const std::string& itemId, int levelNo);
    static void ItemCooldownEndWithGem(const std::string& itemId, int levelNo);
    static void ItemCooldownEndWithAd(const std::string& itemId, int levelNo);
    static void Source_Cooldown_Ad_Attempt(const std::string& itemType, const std::string& itemId);
    static void Source_Cooldown_Ad_Success(const std::string& itemType, const std::string& itemId);
    static void Source_Cooldown_End(const std::string& itemType, const std::string& itemId);
    static void Source_Cooldown_Gem_Spent(const std::string& itemType, const std::string& itemId);
    static void BubbleSpawned(const std::string& itemType, const std::string& itemId);
    static void BubbleBurstWithGem();
    static void BubbleBurstWithAd();
    // Design events of their own names; the arguments are not reported.
    static void SpecialItem_Open(int levelNo, const std::string& itemId);
    static void SpecialItem_Timeout(int levelNo, const std::string& itemId);
    static void SpecialItem_Gem_Spent(int levelNo, const std::string& itemId);
    static void SpecialItem_Empty(const std::string& itemId, int levelNo);
    /// The design event "Collectable_Item_Claimed:{category}:{item}:{level}".
    static void CollectableItemClaimed(const std::string& categoryId, const std::string& itemId, int levelNo);
};

}  // namespace game
