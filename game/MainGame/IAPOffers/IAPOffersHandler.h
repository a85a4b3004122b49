#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/Records/AllIAPOfferPlayerData.h"
#include "game/MainGame/IAPOffers/IAPOffer.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The timed offers: reads the remote list of windows when it starts,
/// attaches each entry to the offer of the same id, keeps the saved purchase
/// counts, and counts a delivered purchase against its window. The game
/// manager asks it once, at its start, to let every offer decide whether it
/// shows. One manager in the start-up scene for the run.
class IAPOffersHandler final : public Manager<IAPOffersHandler> {
public:
    static constexpr const char* kFeature = "IAPOffer";  // the purchase flow's name for the offers

    std::vector<engine::Weak<IAPOffer>> _offers;  // set by the scene builder

    /// Every attached offer checks whether it starts, in list order.
    void CheckForStartOffer();
    void SavePlayerData();
    IAPOffer* GetIAPOffer(std::string_view offerId) const;
    /// The saved entry; a new {id, 0, ""} is appended when there is none.
    /// Valid until the next call.
    IAPOfferPlayerData& GetIAPOfferPlayerData(const std::string& offerId);
    bool IsEnabled() const { return enabled_; }

    /// One delivered purchase of the offer in the window whose start text is
    /// given; counted only while that window is the saved one. Saves.
    void CountPurchase(const std::string& offerId, const std::string& window);
    /// The purchase flow's key of an offer's window, and back.
    static std::string PurchaseKey(const std::string& offerId, const std::string& window);
    static std::pair<std::string, std::string> ParseKey(const std::string& key);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureLoaded();

    AllIAPOfferPlayerData _allIAPOfferPlayerData;
    bool loaded_ = false;
    bool enabled_ = false;  // the remote record is there and on
};

}  // namespace game
