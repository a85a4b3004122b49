#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/IAPOffers/OfferCardData.h"

namespace game {

/// The energy offers as authored, content/IAPOffers/EnergyOffers.json: the
/// two super-charge packs (their ids and store items), the popup's character
/// and its animation, and the decoy offer's cards (each a real-money shop item).
struct EnergyOffersDataSO {
    static constexpr const char* kContentFile = "IAPOffers/EnergyOffers";
    static constexpr int kMaxCards = 3;

    std::string superChargeOfferId = "SuperCharge";
    std::string ultraChargeOfferId = "UltraCharge";
    std::string superChargeItemName;              // not empty
    std::string ultraChargeItemName;              // not empty
    std::string characterId;                      // a figure of Orders/CharacterRigContainer; empty: none
    std::string animationId;                      // played looping on the figure
    std::vector<OfferCardData> energyOfferCards;  // 1..kMaxCards, each giving something

    /// Throws engine::ContentError naming the asset and the field.
    static EnergyOffersDataSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnergyOffersDataSO, superChargeOfferId, ultraChargeOfferId,
                                                superChargeItemName, ultraChargeItemName, characterId,
                                                animationId, energyOfferCards)

}  // namespace game
