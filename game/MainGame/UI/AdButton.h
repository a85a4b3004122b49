#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"

namespace game {

/// The watch-an-ad button of an offer (the energy purchase popup's free
/// refill): the offer shows it when an ad may be offered and switches its
/// presses while an ad is on its way. A component on the button's object;
/// lives as long as it.
class AdButton final : public engine::Behaviour {
public:
    engine::Weak<engine::Button> _adButton;                          // set by the template
    RewardAdPlaceType _rewardAdPlaceType = RewardAdPlaceType::None;  // the placement; set by the template

    void CheckForShowButton();           // shows the button's object
    void SetInteractable(bool enabled);  // the button takes presses or not
};

}  // namespace game
