#pragma once
#include <string>

namespace game {

/// The board items' events: special items, sources and their cooldowns,
/// bubbles and collectables.
/// Program-wide, no state of its own.
class ItemAnalytics final {
public:
    /// second service only, the bare name
    static void SpecialItem_Gem_Spent(int levelNo, const std::string& itemId);
    /// second service only, the bare name
    static void SpecialItem_Open(int levelNo, const std::string& itemId);
    /// second service only, the bare name
    static void SpecialItem_Timeout(int levelNo, const std::string& itemId);
    /// second service only, the bare name
    static void SpecialItem_Empty(const std::string& itemId, int levelNo);
    static void SourceGenerated(const std::string& sourceId, int levelNo);
    static void Source_Cooldown_Ad_Attempt(const std::string& itemType, const std::string& itemId);
    static void Source_Cooldown_Ad_Success(const std::string& itemType, const std::string& itemId);
    static void Source_Cooldown_Gem_Spent(const std::string& itemType, const std::string& itemId);
    static void Source_Cooldown_End(const std::string& itemType, const std::string& itemId);
    /// the id lists the kind before the item, unlike the parameters
    static void ItemCooldownStart(const std::string& itemType, const std::string& itemId, int levelNo);
    static void ItemCooldownEndWithGem(const std::string& itemId, int levelNo);
    static void ItemCooldownEndWithAd(const std::string& itemId, int levelNo);
    static void BubbleSpawned(const std::string& itemType, const std::string& itemId);
    static void BubbleBurstWithAd();
    static void BubbleBurstWithGem();
    static void BubbleClaimed(const std::string& purchaseType, const std::string& itemType,
                              const std::string& itemId);
    /// second service only
    static void CollectableItemClaimed(const std::string& categoryId, const std::string& itemId, int levelNo);
};

}  // namespace game
