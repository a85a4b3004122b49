#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/IAPOffers/OfferCardData.h"

namespace game {

/// One timed offer as authored: its id (the remote entry's offerId), the
/// popup's title, the home button's caption and its cards in display order.
struct IAPOfferContent {
    std::string id;
    std::string title;
    std::string buttonText;
    std::vector<OfferCardData> cards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IAPOfferContent, id, title, buttonText, cards)

/// The timed offers, content/IAPOffers/IAPOffers.json.
struct IAPOffersDataSO {
    static constexpr const char* kContentFile = "IAPOffers/IAPOffers";
    static constexpr int kMaxCards = 3;  // the popup's card places

    std::vector<IAPOfferContent> offers;  // ids unique; 1..kMaxCards cards each, each giving something

    /// Throws engine::ContentError naming the asset and the field.
    static IAPOffersDataSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IAPOffersDataSO, offers)

}  // namespace game
