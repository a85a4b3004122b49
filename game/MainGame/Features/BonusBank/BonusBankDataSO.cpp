/*
 * Reads the gem bank's settings from a content file and rejects values the bank could not work
 * with. Load copies the fields, checks both trades and the claim time, and stops at the first bad
 * field with a ContentError, so a caller gets a complete asset or none. The two checks are static
 * and take plain values, so they can also be applied to settings that come from elsewhere.
 */
#include "game/MainGame/Features/BonusBank/BonusBankDataSO.h"

#include "engine/content/ContentError.h"

namespace game {
namespace {

using Value = engine::json::Value;

std::string Text(const engine::ContentFile& file, const Value& json, const char* name) {
    // The tests run in this order so that at() is only called on a field that exists and get()
    // only on a string.
    if (!json.contains(name) || !json.at(name).is_string() || json.at(name).get<std::string>().empty())
        throw engine::ContentError(file.Name(), name, "must be a sprite or state name");
    return json.at(name).get<std::string>();
}

}  // namespace

BonusBankDataSO BonusBankDataSO::Load(const engine::ContentFile& file) {
    const Value& json = file.Json();
    BonusBankDataSO asset;
    asset.emptyIcon = Text(file, json, "emptyIcon");
    asset.progressIcon = Text(file, json, "progressIcon");
    asset.completeIcon = Text(file, json, "completeIcon");
    asset.isBonusBankEnabled = file.ReadField<bool>("isBonusBankEnabled");
    asset.unlockLevel = file.ReadField<int>("unlockLevel");
    asset.freeRewardData = file.ReadField<TradeData>("freeRewardData");
    asset.iapRewardData = file.ReadField<TradeData>("iapRewardData");
    asset.claimTime = file.ReadField<int>("claimTime");
    // The field name is passed along as a prefix, so a bad capacity is reported as
    // freeRewardData.maxRewardCount and not just as a trade.
    CheckTrade(file.Name(), "freeRewardData", asset.freeRewardData);
    CheckTrade(file.Name(), "iapRewardData", asset.iapRewardData);
    CheckClaimTime(file.Name(), asset.claimTime);
    if (!json.contains("iAPPurchaseDataSO") || !json.at("iAPPurchaseDataSO").is_object())
        throw engine::ContentError(file.Name(), "iAPPurchaseDataSO", "is missing");
    const Value& purchase = json.at("iAPPurchaseDataSO");
    // Without an item name BoughtClaimOrder would have no store item to order, so an empty name is
    // refused like a missing one.
    if (!purchase.contains("itemName") || !purchase.at("itemName").is_string() ||
        purchase.at("itemName").get<std::string>().empty())
        throw engine::ContentError(file.Name(), "iAPPurchaseDataSO.itemName", "must name a store item");
    asset.iAPPurchaseDataSO = std::make_shared<IAPPurchaseDataSO>(purchase.at("itemName").get<std::string>());
    // The animator states are required in the file, so the defaults in the struct only serve an
    // asset that was not loaded through here.
    asset.lockerInAnimation = Text(file, json, "lockerInAnimation");
    asset.idleClaimableAnimation = Text(file, json, "idleClaimableAnimation");
    asset.claimAnimation = Text(file, json, "claimAnimation");
    asset.afterFreeClaimAnimation = Text(file, json, "afterFreeClaimAnimation");
    return asset;
}

void BonusBankDataSO::CheckTrade(const std::string& asset, const std::string& field, const TradeData& trade) {
    if (trade.maxRewardCount <= 0)
        throw engine::ContentError(asset, field + ".maxRewardCount", "must be above 0");
    if (trade.taskData.taskID == TaskID::None)
        throw engine::ContentError(asset, field + ".taskID", "must name an action");
    // UpdateTaskProgress completes the task once progress reaches this target, so with 0 an action
    // of value 0 would already earn the reward.
    if (trade.taskData.taskTotalProgress <= 0)
        throw engine::ContentError(asset, field + ".taskTotalProgress", "must be above 0");
    // Each completion adds this many gems; with 0 the count would never rise.
    if (trade.taskData.rewardData.quantity <= 0)
        throw engine::ContentError(asset, field + ".quantity", "must be above 0");
    if (trade.taskData.rewardData.rewardId.IsEmpty() || trade.taskData.rewardData.rewardId.IsNone())
        throw engine::ContentError(asset, field + ".rewardId", "must name a reward");
}

void BonusBankDataSO::CheckClaimTime(const std::string& asset, int claimTime) {
    if (claimTime <= 0) throw engine::ContentError(asset, "claimTime", "must be above 0 hours");
}

}  // namespace game
