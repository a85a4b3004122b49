#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/IAPOffers/IAPOfferButton.h"
#include "game/MainGame/IAPOffers/IAPOfferView.h"
#include "game/MainGame/IAPOffers/OfferCardData.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/RemoteConfig/AllIAPOfferConfigData.h"

namespace game {

/// One timed offer: its authored cards and, once the remote list names it,
/// its window. Decides when it shows: its home button with the countdown
/// while the window is open and the level suffices, its popup by itself on
/// the window's first activation and on a new day. A component on its own
/// child of the IAPOffersHandler's object, for the run.
class IAPOffer final : public engine::Behaviour {
public:
    ComponentId id;
    std::vector<OfferCardData> _offerCardDatas;  // display order; set by the scene builder
    IAPOfferConfigData _configData;              // empty until an entry is attached
    engine::Weak<IAPOfferView> _offerView;       // found at activation
    engine::Weak<IAPOfferButton> _offerButton;   // found at activation
    engine::RoutineHandle waitAndTriggerActiveOffer;
    engine::DateTime _startTime;  // UTC
    engine::DateTime _endTime;    // UTC

    const std::string& OfferId() const { return id.stringId; }

    /// Attaches the remote entry and parses its window. False, logged with the
    /// offer's name, when a moment cannot be read: the entry stays unattached.
    bool SetConfigData(const IAPOfferConfigData& entry);
    bool IsAttached() const { return attached_; }
    /// Decides and activates; see the class comment.
    void CheckForStartOffer();
    /// The purchase step of a card once its purchase was delivered: hides the
    /// button and the popup when the window has no purchases left.
    void OnCardPurchased();
    bool IsOfferActive() const { return active_; }

    /// A window moment: ISO 8601 ("2025-03-20T00:00:00Z"), a date alone
    /// ("2025-03-20") or the invariant date-time text; no zone means UTC.
    static std::optional<engine::DateTime> ParseMoment(std::string_view text);

private:
    void Activate();
    void FindViews();
    engine::Routine WaitForStart();

    bool attached_ = false;
    bool active_ = false;
    engine::Subscription levelChange_;
};

}  // namespace game
