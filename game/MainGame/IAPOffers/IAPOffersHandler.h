#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The paid offers' start check. For now it only takes the call; the offers
/// themselves come with the shop. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class IAPOffersHandler final : public Manager<IAPOffersHandler> {
public:
    void CheckForStartOffer();  // lets each paid offer check whether it starts now
};

}  // namespace game
