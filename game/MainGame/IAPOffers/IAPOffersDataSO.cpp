/*
 * Reads the timed offers and throws at the first broken rule, checking each offer before its
 * cards. An empty offer list passes, and the record is returned only when all entries hold.
 */
#include "game/MainGame/IAPOffers/IAPOffersDataSO.h"

#include <set>

#include "engine/content/ContentError.h"

namespace game {

IAPOffersDataSO IAPOffersDataSO::Load(const engine::ContentFile& file) {
    IAPOffersDataSO content = file.Read<IAPOffersDataSO>();
    std::set<std::string> ids;
    for (std::size_t i = 0; i < content.offers.size(); ++i) {
        const IAPOfferContent& offer = content.offers[i];
        const std::string field = "offers[" + std::to_string(i) + "]";
        // An empty id stops the test before the insert; otherwise insert reports false for an id
        // already seen. Ids must differ because the handler's lookup by id returns the first
        // match.
        if (offer.id.empty() || !ids.insert(offer.id).second)
            throw engine::ContentError(file.Name(), field + ".id", "is empty or repeated");
        if (offer.cards.empty() || offer.cards.size() > static_cast<std::size_t>(kMaxCards))
            throw engine::ContentError(file.Name(), field + ".cards", "must hold 1 to 3 cards");
        for (std::size_t c = 0; c < offer.cards.size(); ++c) {
            const OfferCardData& card = offer.cards[c];
            // Nested indexes give a full path, such as offers[0].cards[2].itemName for the third
            // card of the first offer.
            const std::string cardField = field + ".cards[" + std::to_string(c) + "]";
            if (card.itemName.empty())
                throw engine::ContentError(file.Name(), cardField + ".itemName", "is empty");
            if (card.rewardDatas.empty() || card.rewardDatas.size() > 3)
                throw engine::ContentError(file.Name(), cardField + ".rewardDatas",
                                           "must hold 1 to 3 rewards");
        }
    }
    return content;
}

}  // namespace game
