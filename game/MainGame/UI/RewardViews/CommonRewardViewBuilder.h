#pragma once
#include "engine/core/GameObject.h"

namespace game {

class CommonRewardView;

/// Makes the common reward popup on a canvas of its own under parent, over
/// the board and under the wallet strip, so the flights land on counters in
/// view. It opens and closes with its animator's "InAnimation" and
/// "OutAnimation" (its parts grow in and shrink away). The gameplay registry
/// takes the view.
///
/// Objects (stable paths for scripts), under CommonRewardCanvas/CommonRewardView:
///   Title                 the popup's title
///   Slots/Slot            reward slot 0, copied for longer lists
///   Claim                 the claim button; TapToContinue its hint
///   TapBlocker            on while the popup opens or closes
class CommonRewardViewBuilder final {
public:
    static constexpr int kSortingOrder = 25;  // over the board (5), under the wallet strip (30)

    static CommonRewardView& Make(engine::GameObject& parent);
};

}  // namespace game
