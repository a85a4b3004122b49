/*
 * Reports what happens to board items, in two styles. Most methods build an event with named
 * parameters and send it, while the special items and the collectables hand a single text to
 * DesignOnly. No method remembers earlier calls, so pairs such as an ad attempt and its success,
 * or a cooldown's start and end, are linked only by the values the caller passes.
 */
#include "game/MainGame/Analytics/ItemAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

// The level and the item are accepted but never reach the event; the casts to void only silence
// unused-parameter warnings. The same holds for the other three special-item methods.
void ItemAnalytics::SpecialItem_Gem_Spent(int levelNo, const std::string& itemId) {
    (void)levelNo;
    (void)itemId;
    AnalyticsEvent::DesignOnly("SpecialItem_Gem_Spent");
}

void ItemAnalytics::SpecialItem_Open(int levelNo, const std::string& itemId) {
    (void)levelNo;
    (void)itemId;
    AnalyticsEvent::DesignOnly("SpecialItem_Open");
}

void ItemAnalytics::SpecialItem_Timeout(int levelNo, const std::string& itemId) {
    (void)levelNo;
    (void)itemId;
    AnalyticsEvent::DesignOnly("SpecialItem_Timeout");
}

// Takes the item before the level, the reverse of the other special-item methods.
void ItemAnalytics::SpecialItem_Empty(const std::string& itemId, int levelNo) {
    (void)levelNo;
    (void)itemId;
    AnalyticsEvent::DesignOnly("SpecialItem_Empty");
}

// The source's id is sent under the general ITEM_ID key, the same key that the cooldown and bubble
// events use.
void ItemAnalytics::SourceGenerated(const std::string& sourceId, int levelNo) {
    AnalyticsEvent("Source_Generated")
        .Add(CommonAnalyticsConstants::ITEM_ID, sourceId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

// Attempt and success are separate events with the same two parameters. A successful ad therefore
// needs both calls, since neither method triggers the other.
void ItemAnalytics::Source_Cooldown_Ad_Attempt(const std::string& itemType, const std::string& itemId) {
    AnalyticsEvent("Source_Cooldown_Ad_Attempt")
        .Add(CommonAnalyticsConstants::ITEM_TYPE, itemType)
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Send();
}

void ItemAnalytics::Source_Cooldown_Ad_Success(const std::string& itemType, const std::string& itemId) {
    AnalyticsEvent("Source_Cooldown_Ad_Success")
        .Add(CommonAnalyticsConstants::ITEM_TYPE, itemType)
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Send();
}

void ItemAnalytics::Source_Cooldown_Gem_Spent(const std::string& itemType, const std::string& itemId) {
    AnalyticsEvent("Source_Cooldown_Gem_Spent")
        .Add(CommonAnalyticsConstants::ITEM_TYPE, itemType)
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Send();
}

// Has no field for how the cooldown ended; the gem and ad events carry that in their own names.
void ItemAnalytics::Source_Cooldown_End(const std::string& itemType, const std::string& itemId) {
    AnalyticsEvent("Source_Cooldown_End")
        .Add(CommonAnalyticsConstants::ITEM_TYPE, itemType)
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Send();
}

// With type "A", item "B" and level 5, the parts joined after the event name are A, B and 5.
// Changing the order of that list changes the id.
void ItemAnalytics::ItemCooldownStart(const std::string& itemType, const std::string& itemId, int levelNo) {
    AnalyticsEvent("Item_Cooldown_Start")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::ITEM_TYPE, itemType)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send(AnalyticsEvent::Join("Item_Cooldown_Start", {itemType, itemId, std::to_string(levelNo)}));
}

// Carries no item type, unlike the start event, so an end can be matched to its start by item and
// level only.
void ItemAnalytics::ItemCooldownEndWithGem(const std::string& itemId, int levelNo) {
    AnalyticsEvent("Item_Cooldown_End_Gem")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

void ItemAnalytics::ItemCooldownEndWithAd(const std::string& itemId, int levelNo) {
    AnalyticsEvent("Item_Cooldown_End_Ad")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

// Uses the same type and item keys as BubbleClaimed, so a spawned bubble can be compared with a
// claimed one.
void ItemAnalytics::BubbleSpawned(const std::string& itemType, const std::string& itemId) {
    AnalyticsEvent("Bubble_Spawned")
        .Add(CommonAnalyticsConstants::ITEM_TYPE, itemType)
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Send();
}

// Neither burst event has parameters, so they count bursts by payment kind without telling which
// item was inside.
void ItemAnalytics::BubbleBurstWithAd() {
    AnalyticsEvent("Bubble_Burst_Ad").Send();
}

void ItemAnalytics::BubbleBurstWithGem() {
    AnalyticsEvent("Bubble_Burst_Gem").Send();
}

// One event covers every kind of purchase, told apart by the purchaseType value, whereas the
// bursts use a separate event name for each kind.
void ItemAnalytics::BubbleClaimed(const std::string& purchaseType, const std::string& itemType,
                                  const std::string& itemId) {
    AnalyticsEvent("Bubble_Claimed")
        .Add(CommonAnalyticsConstants::PURCHASETYPE, purchaseType)
        .Add(CommonAnalyticsConstants::ITEM_TYPE, itemType)
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Send();
}

// The category, item and level are all joined into the text, because this call passes no
// parameters beside it.
void ItemAnalytics::CollectableItemClaimed(const std::string& categoryId, const std::string& itemId,
                                           int levelNo) {
    AnalyticsEvent::DesignOnly(
        AnalyticsEvent::Join("Collectable_Item_Claimed", {categoryId, itemId, std::to_string(levelNo)}));
}

}  // namespace game
