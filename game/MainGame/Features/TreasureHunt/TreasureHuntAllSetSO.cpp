/*
 * Turns the Treasure Hunt's JSON into a checked asset and looks up prices in it. Load reads the
 * scalar settings first, then the card sets, then the purchase table, and last compares the cards
 * with that table. The small readers above it build on each other, from presence to whole number
 * to purchase type. Each failed check throws a content error that names the file and the path of
 * the field, so no half-filled asset is returned.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntAllSetSO.h"

#include <string>

#include "engine/content/ContentError.h"
#include "game/MainGame/Shop/ShopDealsContent.h"

namespace game {
namespace {

using Value = engine::json::Value;

// A value that is not an object fails like one that lacks the member. The reference returned
// points into the value passed in, so it must not outlive the parsed file.
const Value& Member(const engine::ContentFile& file, const std::string& field, const Value& value,
                    const char* name) {
    if (!value.is_object() || !value.contains(name))
        throw engine::ContentError(file.Name(), field + "." + name, "is missing");
    return value.at(name);
}

int Whole(const engine::ContentFile& file, const std::string& field, const Value& value, const char* name) {
    const Value& member = Member(file, field, value, name);
    if (!member.is_number_integer())
        throw engine::ContentError(file.Name(), field + "." + name, "must be a whole number");
    return member.get<int>();
}

TreasureHuntPurchaseType Type(const engine::ContentFile& file, const std::string& field, const Value& value,
                              const char* name) {
    const int type = Whole(file, field, value, name);
    // The range is checked before the cast, so 6 or -1 is refused here instead of becoming an enum
    // value without a name.
    if (type < 0 || type > 5) throw engine::ContentError(file.Name(), field + "." + name, "must be 0 to 5");
    return static_cast<TreasureHuntPurchaseType>(type);
}

}  // namespace

std::shared_ptr<const BasePurchaseDataSO> TreasureHuntAllSetSO::GetPurchaseDataSO(
    TreasureHuntPurchaseType type) const {
    for (const TreasureHuntPurchaseData& entry : treasureHuntPurchaseData)
        if (entry.treasureHuntPurchaseType == type) return entry.basePurchaseDataSO;
    return nullptr;
}

TreasureHuntAllSetSO TreasureHuntAllSetSO::Load(const engine::ContentFile& file) {
    const Value& json = file.Json();
    TreasureHuntAllSetSO asset;
    asset.isEnable = json.value("isEnable", false);
    asset.unlockAt = Whole(file, "", json, "unlockAt");
    asset.refreshInterval = Whole(file, "", json, "refreshInterval");
    // The interval counts from the local midnight of the day the set was picked. A set picked at
    // 23:00 with 24 hours ends one hour later; with 12 it would have ended 11 hours before it was
    // picked.
    if (asset.refreshInterval < kMinRefreshInterval)
        throw engine::ContentError(file.Name(), "refreshInterval", "must be at least 24 hours");
    const Value& sets = Member(file, "", json, "treasureHuntSetDataSOs");
    if (!sets.is_array() || sets.empty())
        throw engine::ContentError(file.Name(), "treasureHuntSetDataSOs", "is empty");
    for (std::size_t s = 0; s < sets.size(); ++s) {
        const std::string at = "treasureHuntSetDataSOs[" + std::to_string(s) + "]";
        const Value& cards = Member(file, at, sets[s], "cardDatas");
        if (!cards.is_array() || cards.empty())
            throw engine::ContentError(file.Name(), at + ".cardDatas", "is empty");
        // This reference stays valid while the cards are read, because the outer vector grows
        // again only on the next turn of the loop.
        TreasureHuntSetData& set = asset.treasureHuntSetDataSOs.emplace_back();
        for (std::size_t c = 0; c < cards.size(); ++c) {
            const std::string card = at + ".cardDatas[" + std::to_string(c) + "]";
            CardData& data = set.cardDatas.emplace_back();
            data.purchaseType = Type(file, card, cards[c], "purchaseType");
            const Value& rewards = Member(file, card, cards[c], "rewardDatas");
            if (!rewards.is_array() || rewards.empty())
                throw engine::ContentError(file.Name(), card + ".rewardDatas", "is empty");
            for (std::size_t r = 0; r < rewards.size(); ++r)
                data.rewardDatas.push_back(ShopDealsContent::ReadReward(
                    file, card + ".rewardDatas[" + std::to_string(r) + "]", rewards[r]));
        }
    }
    const Value& table = Member(file, "", json, "treasureHuntPurchaseData");
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string at = "treasureHuntPurchaseData[" + std::to_string(i) + "]";
        TreasureHuntPurchaseData& entry = asset.treasureHuntPurchaseData.emplace_back();
        entry.treasureHuntPurchaseType = Type(file, at, table[i], "treasureHuntPurchaseType");
        entry.basePurchaseDataSO =
            ShopDealsContent::ReadPrice(file, at + ".price", Member(file, at, table[i], "price"));
    }
    // This runs after both lists are read, since it needs cards and prices together. Free and Ad
    // cards need no table entry; a card of another type without one would show no purchase button,
    // so loading stops instead.
    for (const TreasureHuntSetData& set : asset.treasureHuntSetDataSOs)
        for (const CardData& card : set.cardDatas)
            if (card.purchaseType != TreasureHuntPurchaseType::Free &&
                card.purchaseType != TreasureHuntPurchaseType::Ad &&
                asset.GetPurchaseDataSO(card.purchaseType) == nullptr)
                throw engine::ContentError(
                    file.Name(), "treasureHuntPurchaseData",
                    "has no price for purchase type " + std::to_string(static_cast<int>(card.purchaseType)));
    return asset;
}

}  // namespace game
