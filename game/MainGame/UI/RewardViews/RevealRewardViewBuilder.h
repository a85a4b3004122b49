#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/UI/RewardViews/RevealRewardView.h"

namespace game {

/// Makes the reveal reward popup on a canvas of its own under parent, over
/// the home and the board and under the wallet strip, so the claimed rewards
/// land on counters in view. One gift box, taken for every colour. The popup
/// opens and closes with its animator's "InAnimation" and "OutAnimation"
/// (its content grows in and shrinks away). The gameplay registry takes the view.
///
/// Objects (stable paths for scripts), under RevealRewardCanvas/RevealRewardView:
///   Start                       where the box starts, below the screen's middle
///   GiftBox                     the box's reveal; GiftBox/Box the box that flies
///   GiftBox/End                 where the box lands
///   GiftBox/Rewards/Slot        reward slot 0, copied for longer lists
///   GiftBox/TapToClaim          the whole screen, the claim; GiftBox/TapToContinue its hint
///   TapBlocker                  on while the popup opens or closes
class RevealRewardViewBuilder final {
public:
    static constexpr int kSortingOrder = 25;       // over the board (5), under the wallet strip (30)
    static constexpr float kFlightSeconds = 0.6f;  // the box's flight, game time

    static RevealRewardView& Make(engine::GameObject& parent);
};

}  // namespace game
