/*
 * Turns the shop's JSON content into a ShopDealsContent and stops at the first value that breaks a
 * rule. Small readers fetch required members and throw a ContentError with the file's name and the
 * path of the field; larger ones build deals, packs and packages from them. ReadReward and
 * ReadPrice sit at the bottom of nearly every path, so one set of rules covers amounts and prices
 * across the sections. Load runs the sections in turn and returns the result after the last check,
 * so a caller never receives half-read content.
 */
#include "game/MainGame/Shop/ShopDealsContent.h"

#include "game/MainGame/Shop/ADPurchaseDataSO.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"
#include "game/MainGame/Shop/FreePurchaseDataSO.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"

namespace game {

namespace {

using Value = engine::json::Value;

// The field argument is just the path for the error text; the lookup happens in object. With field
// "featured" and name "setId", a failure is reported at "featured.setId". A value that is not an
// object counts as lacking the member. The result refers into the file's JSON, so it must not
// outlive the file.
const Value& Member(const engine::ContentFile& file, const std::string& field, const Value& object,
                    const char* name) {
    if (!object.is_object() || !object.contains(name))
        throw engine::ContentError(file.Name(), field + "." + name, "is missing");
    return object.at(name);
}

// An empty text is refused like a wrong type, so ids and names read through here have at least one
// character.
std::string Text(const engine::ContentFile& file, const std::string& field, const Value& object,
                 const char* name) {
    const Value& value = Member(file, field, object, name);
    if (!value.is_string() || value.get<std::string>().empty())
        throw engine::ContentError(file.Name(), field + "." + name, "must be a text");
    return value.get<std::string>();
}

// Goes by how the number is written: 5 passes, 5.0 is refused. The sign and range are not checked
// here; callers add their own limits.
int Whole(const engine::ContentFile& file, const std::string& field, const Value& object, const char* name) {
    const Value& value = Member(file, field, object, name);
    if (!value.is_number_integer())
        throw engine::ContentError(file.Name(), field + "." + name, "must be a whole number");
    return value.get<int>();
}

// Reads just top-level lists, since it looks the field up in the file's root.
const Value& List(const engine::ContentFile& file, const std::string& field) {
    if (!file.Json().contains(field) || !file.Json().at(field).is_array())
        throw engine::ContentError(file.Name(), field, "must be a list");
    return file.Json().at(field);
}

// Each deal carries the id of the set it came from, so it can be traced back once it is taken out
// of that set.
DealInfo ReadDeal(const engine::ContentFile& file, const std::string& field, const Value& value,
                  const std::string& setId) {
    DealInfo deal;
    deal.setId = setId;
    deal.dealId = Text(file, field, value, "dealId");
    deal.stock = Whole(file, field, value, "stock");
    deal.rewardData =
        ShopDealsContent::ReadReward(file, field + ".reward", Member(file, field, value, "reward"));
    deal.purchaseDataSO =
        ShopDealsContent::ReadPrice(file, field + ".price", Member(file, field, value, "price"));
    return deal;
}

// Declared ahead because ReadPacks calls it.
MultiRewardDataSO ReadPack(const engine::ContentFile& file, const std::string& at, const Value& value);

// An empty list is accepted and gives no packs. The index goes into the path, so an error in the
// second gem pack is reported under "gemPacks[1]".
std::vector<MultiRewardDataSO> ReadPacks(const engine::ContentFile& file, const std::string& field) {
    std::vector<MultiRewardDataSO> packs;
    const Value& list = List(file, field);
    for (size_t i = 0; i < list.size(); ++i)
        packs.push_back(ReadPack(file, field + "[" + std::to_string(i) + "]", list[i]));
    return packs;
}

MultiRewardDataSO ReadPack(const engine::ContentFile& file, const std::string& at, const Value& value) {
    MultiRewardDataSO pack;
    const Value& rewards = Member(file, at, value, "rewards");
    for (size_t r = 0; r < rewards.size(); ++r) {
        pack.rewards.push_back(ShopDealsContent::ReadReward(file, at + ".rewards", rewards[r]));
        // The pack has a single "info" flag, repeated once per reward to keep infoData the same
        // length as rewards. Three rewards with the flag set give three true entries; without the
        // flag they are false.
        pack.infoData.push_back(value.value("info", false));
    }
    // Checked after the loop, so a pack that sells nothing is stopped before its price is read.
    if (pack.rewards.empty()) throw engine::ContentError(file.Name(), at + ".rewards", "is empty");
    pack.purchaseDataSO = ShopDealsContent::ReadPrice(file, at + ".price", Member(file, at, value, "price"));
    pack.rewardSprite = value.value("rewardSprite", std::string());
    return pack;
}

PackageSaleDataSO ReadPackage(const engine::ContentFile& file, const std::string& at, const Value& value) {
    PackageSaleDataSO package;
    package.visibaleHours = Whole(file, at, value, "visibaleHours");
    // Zero is allowed here, unlike the intervals, which must be at least 1.
    if (package.visibaleHours < 0)
        throw engine::ContentError(file.Name(), at + ".visibaleHours", "must be 0 or more");
    package.rewardsDataSO = ReadPack(file, at + ".pack", Member(file, at, value, "pack"));
    return package;
}

void ReadFeaturedAndPackages(const engine::ContentFile& file, ShopDealsContent& content) {
    if (!file.Json().contains("featured")) throw engine::ContentError(file.Name(), "featured", "is missing");
    const Value& featured = file.Json().at("featured");
    // Filled in place inside content. The set's id has to be read before the deals, because each
    // deal below copies it.
    DealSO& set = content.featured;
    set.setId = Text(file, "featured", featured, "setId");
    set.info = Text(file, "featured", featured, "info");
    set.intervalHours = Whole(file, "featured", featured, "intervalHours");
    set.discountPercent = Whole(file, "featured", featured, "discountPercent");
    if (set.intervalHours < 1)
        throw engine::ContentError(file.Name(), "featured.intervalHours", "must be 1 or more");
    // Both ends are shut out: 0 would be no discount and 100 would leave nothing to pay.
    if (set.discountPercent < 1 || set.discountPercent > 99)
        throw engine::ContentError(file.Name(), "featured.discountPercent", "must be 1..99");
    const Value& deals = Member(file, "featured", featured, "dealInfos");
    for (size_t d = 0; d < deals.size(); ++d)
        set.dealInfos.push_back(
            ReadDeal(file, "featured.dealInfos[" + std::to_string(d) + "]", deals[d], set.setId));
    if (set.dealInfos.empty()) throw engine::ContentError(file.Name(), "featured.dealInfos", "is empty");

    if (!file.Json().contains("packageSale"))
        throw engine::ContentError(file.Name(), "packageSale", "is missing");
    const Value& sale = file.Json().at("packageSale");
    content.intervalInDays = Whole(file, "packageSale", sale, "intervalInDays");
    if (content.intervalInDays < 1)
        throw engine::ContentError(file.Name(), "packageSale.intervalInDays", "must be 1 or more");
    // The starter has the same shape and rules as the other packages but is kept apart, so it does
    // not count towards the list that must not be empty below.
    content.starterPack =
        ReadPackage(file, "packageSale.starter", Member(file, "packageSale", sale, "starter"));
    const Value& packages = Member(file, "packageSale", sale, "packages");
    for (size_t i = 0; i < packages.size(); ++i)
        content.packages.push_back(
            ReadPackage(file, "packageSale.packages[" + std::to_string(i) + "]", packages[i]));
    if (content.packages.empty()) throw engine::ContentError(file.Name(), "packageSale.packages", "is empty");
}

void ReadFlashSale(const engine::ContentFile& file, ShopDealsContent& content) {
    if (!file.Json().contains("flashSale"))
        throw engine::ContentError(file.Name(), "flashSale", "is missing");
    const Value& flash = file.Json().at("flashSale");
    FlashSaleDataSO& data = content.flashSale;
    data.totalDeals = Whole(file, "flashSale", flash, "totalDeals");
    data.refreshTimeInHour = Whole(file, "flashSale", flash, "refreshTimeInHour");
    // An interval of 0 hours would never advance, and one above 24 would be longer than a day.
    if (data.refreshTimeInHour < 1 || data.refreshTimeInHour > 24)
        throw engine::ContentError(file.Name(), "flashSale.refreshTimeInHour", "must be 1..24");
    const Value& sets = Member(file, "flashSale", flash, "flashSaleDealsDatas");
    for (size_t i = 0; i < sets.size(); ++i) {
        const std::string at = "flashSale.flashSaleDealsDatas[" + std::to_string(i) + "]";
        FlashSaleDealsDataSO set;
        set.setId = Text(file, at, sets[i], "setId");
        // Optional, 0 when absent; its range can be checked only once the deals are read.
        set.startingIndex = sets[i].value("startingIndex", 0);
        const Value& deals = Member(file, at, sets[i], "flashSaleDealInfos");
        for (size_t d = 0; d < deals.size(); ++d)
            set.flashSaleDealInfos.push_back(
                ReadDeal(file, at + ".flashSaleDealInfos[" + std::to_string(d) + "]", deals[d], set.setId));
        // Has to come before the index check: with no deals even index 0 is out of range, and the
        // error would then blame startingIndex.
        if (set.flashSaleDealInfos.empty())
            throw engine::ContentError(file.Name(), at + ".flashSaleDealInfos", "is empty");
        // With four deals the index may be 0 to 3.
        if (set.startingIndex < 0 || set.startingIndex >= static_cast<int>(set.flashSaleDealInfos.size()))
            throw engine::ContentError(file.Name(), at + ".startingIndex", "is outside the deals");
        data.flashSaleDealsDatas.push_back(std::move(set));
    }
    // Checked after the loop because the upper limit is the number of sets: with five sets, 1 to 5
    // passes. With no sets no value passes, so an empty list is refused here as well.
    if (data.totalDeals < 1 || data.totalDeals > static_cast<int>(data.flashSaleDealsDatas.size()))
        throw engine::ContentError(file.Name(), "flashSale.totalDeals", "must be 1..the number of sets");
    const Value& prices = Member(file, "flashSale", flash, "rewardsData");
    // The refresh prices use the reward form, an id with an amount above 0, and keep the file's
    // order.
    for (size_t i = 0; i < prices.size(); ++i)
        content.flashRefreshPrices.push_back(ShopDealsContent::ReadReward(
            file, "flashSale.rewardsData[" + std::to_string(i) + "]", prices[i]));
    if (content.flashRefreshPrices.empty())
        throw engine::ContentError(file.Name(), "flashSale.rewardsData", "is empty");
}

// A missing "scroll" block is read as an empty object, so the error names the exact position that
// is needed, such as "scroll.coinValue". Both 0 and 1 are allowed.
float Position(const engine::ContentFile& file, const char* field) {
    const Value& scroll = file.Json().value("scroll", Value::object());
    if (!scroll.contains(field) || !scroll.at(field).is_number())
        throw engine::ContentError(file.Name(), std::string("scroll.") + field, "must be a number");
    const float value = scroll.at(field).get<float>();
    if (value < 0.0f || value > 1.0f)
        throw engine::ContentError(file.Name(), std::string("scroll.") + field, "must be 0..1");
    return value;
}

}  // namespace

// Also used for currency costs, so a cost of 0 is refused there too; a deal that costs nothing has
// to use the kind "Free". The amount is checked before the id, so when both are wrong the amount
// is reported.
RewardData ShopDealsContent::ReadReward(const engine::ContentFile& file, const std::string& field,
                                        const Value& value) {
    const int amount = Whole(file, field, value, "amount");
    if (amount <= 0) throw engine::ContentError(file.Name(), field + ".amount", "must be above 0");
    return RewardData(Text(file, field, value, "id"), amount);
}

// The kind decides which other member is required: "IAP" needs itemName, "Currency" needs cost,
// and the other two need none. The match is case-sensitive, and an unknown kind throws, so the
// returned pointer is never null.
std::shared_ptr<const BasePurchaseDataSO> ShopDealsContent::ReadPrice(const engine::ContentFile& file,
                                                                      const std::string& field,
                                                                      const Value& value) {
    const std::string kind = Text(file, field, value, "kind");
    if (kind == "Free") return std::make_shared<FreePurchaseDataSO>();
    if (kind == "Ad") return std::make_shared<ADPurchaseDataSO>();
    if (kind == "IAP") return std::make_shared<IAPPurchaseDataSO>(Text(file, field, value, "itemName"));
    if (kind == "Currency") {
        auto price = std::make_shared<CurrencyPurchaseDataSO>();
        price->currencyData = ReadReward(file, field + ".cost", Member(file, field, value, "cost"));
        return price;
    }
    throw engine::ContentError(file.Name(), field + ".kind", "must be Free, Ad, Currency or IAP");
}

ShopDealsContent ShopDealsContent::Load(const engine::ContentFile& file) {
    ShopDealsContent content;
    const Value& sets = List(file, "dailyDeals");
    for (size_t i = 0; i < sets.size(); ++i) {
        const std::string at = "dailyDeals[" + std::to_string(i) + "]";
        DailyDealsDataSO set;
        set.dealId = Text(file, at, sets[i], "dealId");
        const Value& deals = Member(file, at, sets[i], "dailyDealInfos");
        // The daily set's own dealId is handed on as each deal's setId, while the deal's dealId
        // comes from its own entry.
        for (size_t d = 0; d < deals.size(); ++d)
            set.dailyDealInfos.push_back(
                ReadDeal(file, at + ".dailyDealInfos[" + std::to_string(d) + "]", deals[d], set.dealId));
        if (set.dailyDealInfos.empty())
            throw engine::ContentError(file.Name(), at + ".dailyDealInfos", "is empty");
        content.dailyDeals.push_back(std::move(set));
    }
    // The order of these calls decides just which error is reported first; none of the sections
    // reads another's result.
    ReadFlashSale(file, content);
    ReadFeaturedAndPackages(file, content);
    content.gemPacks = ReadPacks(file, "gemPacks");
    content.notePacks = ReadPacks(file, "notePacks");
    content.coinValue = Position(file, "coinValue");
    content.gemValue = Position(file, "gemValue");
    content.noteValue = Position(file, "noteValue");
    const Value& scroll = file.Json().value("scroll", Value::object());
    // Optional, with 0.75 as the default. Zero is refused because the scroll must take some time.
    content.scrollTime = scroll.value("scrollTime", 0.75f);
    if (content.scrollTime <= 0.0f)
        throw engine::ContentError(file.Name(), "scroll.scrollTime", "must be above 0");
    std::vector<engine::Keyframe> keys;
    // A missing curve is read as an empty array and so ends in the "needs two keys" error below.
    // Each key is four numbers in a fixed order; [0, 0, 1, 1] is time 0 and value 0 with both
    // tangents 1.
    for (const Value& key : scroll.value("animationCurve", Value::array())) {
        if (!key.is_array() || key.size() != 4)
            throw engine::ContentError(file.Name(), "scroll.animationCurve",
                                       "keys are [time, value, in, out]");
        keys.emplace_back(key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>());
    }
    // A curve needs a start and an end; a single key would hold one value throughout.
    if (keys.size() < 2) throw engine::ContentError(file.Name(), "scroll.animationCurve", "needs two keys");
    content.animationCurve = engine::AnimationCurve(std::move(keys));
    return content;
}

}  // namespace game
