/*
 * Reads the energy offers' content and throws at the first field that breaks a rule, so a record
 * returned by Load has both charge items named and 1 to 3 cards, each with a store item and 1 to 3
 * rewards.
 */
#include "game/MainGame/IAPOffers/EnergyOffersDataSO.h"

#include "engine/content/ContentError.h"

namespace game {

EnergyOffersDataSO EnergyOffersDataSO::Load(const engine::ContentFile& file) {
    EnergyOffersDataSO content = file.Read<EnergyOffersDataSO>();
    if (content.superChargeItemName.empty())
        throw engine::ContentError(file.Name(), "superChargeItemName", "is empty");
    if (content.ultraChargeItemName.empty())
        throw engine::ContentError(file.Name(), "ultraChargeItemName", "is empty");
    if (content.energyOfferCards.empty() ||
        content.energyOfferCards.size() > static_cast<std::size_t>(kMaxCards))
        throw engine::ContentError(file.Name(), "energyOfferCards", "must hold 1 to 3 cards");
    for (std::size_t i = 0; i < content.energyOfferCards.size(); ++i) {
        const OfferCardData& card = content.energyOfferCards[i];
        // The index makes the error point at the card: a second card without an item is reported
        // as energyOfferCards[1].itemName.
        const std::string field = "energyOfferCards[" + std::to_string(i) + "]";
        if (card.itemName.empty()) throw engine::ContentError(file.Name(), field + ".itemName", "is empty");
        if (card.rewardDatas.empty() || card.rewardDatas.size() > 3)
            throw engine::ContentError(file.Name(), field + ".rewardDatas", "must hold 1 to 3 rewards");
    }
    return content;
}

}  // namespace game
