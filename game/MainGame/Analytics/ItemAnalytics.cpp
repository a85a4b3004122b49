#include "game/MainGame/Analytics/ItemAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {
namespace {

void TypeAndId(const char* eventName, const std::string& itemType, const std::string& itemId) {
    AnalyticsManager::Send(eventName, {{"ItemType", itemType}, {"ItemId", itemId}});
}

void IdAndLevel(const char* eventName, const std::string& itemId, int levelNo) {
    AnalyticsManager::Send(eventName, {{"ItemId", itemId}, {"Level_No", std::to_string(levelNo)}});
}

}  // namespace

void ItemAnalytics::SourceGenerated(const std::string& sourceId, int levelNo) {
    IdAndLevel("Source_Generated", sourceId, levelNo);
}

void ItemAnalytics::ItemCooldownStart(const std::string& itemType, const std::string& itemId, int levelNo) {
    AnalyticsManager::Send(
        "Item_Cooldown_Start",
        {{"ItemId", itemId}, {"ItemType", itemType}, {"Level_No", std::to_string(levelNo)}});
}

void ItemAnalytics::ItemCooldownEndWithGem(const std::string& itemId, int levelNo) {
    IdAndLevel("Item_Cooldown_End_Gem", itemId, levelNo);
}

void ItemAnalytics::ItemCooldownEndWithAd(const std::string& itemId, int levelNo) {
    IdAndLevel("Item_Cooldown_End_Ad", itemId, levelNo);
}

void ItemAnalytics::Source_Cooldown_Ad_Attempt(const std::string& itemType, const std::string& itemId) {
    TypeAndId("Source_Cooldown_Ad_Attempt", itemType, itemId);
}

void ItemAnalytics::Source_Cooldown_Ad_Success(const std::string& itemType, const std::string& itemId) {
    TypeAndId("Source_Cooldown_Ad_Success", itemType, itemId);
}

void ItemAnalytics::Source_Cooldown_End(const std::string& itemType, const std::string& itemId) {
    TypeAndId("Source_Cooldown_End", itemType, itemId);
}

void ItemAnalytics::Source_Cooldown_Gem_Spent(const std::string& itemType, const std::string& itemId) {
    TypeAndId("Source_Cooldown_Gem_Spent", itemType, itemId);
}

void ItemAnalytics::BubbleSpawned(const std::string& itemType, const std::string& itemId) {
    TypeAndId("Bubble_Spawned", itemType, itemId);
}

void ItemAnalytics::BubbleBurstWithGem() {
    AnalyticsManager::Send("Bubble_Burst_Gem", {});
}

void ItemAnalytics::BubbleBurstWithAd() {
    AnalyticsManager::Send("Bubble_Burst_Ad", {});
}

void ItemAnalytics::SpecialItem_Open(int, const std::string&) {
    AnalyticsManager::SendDesign("SpecialItem_Open");
}

void ItemAnalytics::SpecialItem_Timeout(int, const std::string&) {
    AnalyticsManager::SendDesign("SpecialItem_Timeout");
}

void ItemAnalytics::SpecialItem_Gem_Spent(int, const std::string&) {
    AnalyticsManager::SendDesign("SpecialItem_Gem_Spent");
}

void ItemAnalytics::SpecialItem_Empty(const std::string&, int) {
    AnalyticsManager::SendDesign("SpecialItem_Empty");
}

void ItemAnalytics::CollectableItemClaimed(const std::string& categoryId, const std::string& itemId,
                                           int levelNo) {
    AnalyticsManager::SendDesign("Collectable_Item_Claimed:" + categoryId + ":" + itemId + ":" +
                                 std::to_string(levelNo));
}

}  // namespace game
