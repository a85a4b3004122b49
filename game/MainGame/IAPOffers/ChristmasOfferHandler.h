#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The seasonal offer. For now it only takes the calls; the offer and its
/// remote record come with the shop. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class ChristmasOfferHandler final : public Manager<ChristmasOfferHandler> {
public:
    void Init(int level);  // activates the offer once the level reaches its unlock level
};

}  // namespace game
