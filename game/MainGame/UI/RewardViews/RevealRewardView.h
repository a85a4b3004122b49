#pragma once
#include <functional>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/GiftBoxAnimation.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The reveal reward popup: a gift box of a colour opens and shows its
/// rewards (a scenario's rewards, an event character), closing itself once
/// they are claimed. The back key does nothing on it. A view of the
/// gameplay registry, set up by SetView before each opening.
///
/// Objects of its template (stable paths for scripts), under RevealRewardView:
///   Start                    where the box flies in from, above the screen
///   CommonBox                the gift box of every reward type (a GiftBoxAnimation)
///     Box                    the box that flies and opens; End, where it lands
///     Rewards/Slot           reward slot 0, copied for longer lists
///     Claim                  the claim button; TapToContinue, its hint
///   PinkBox, BlueBox, PurpleBox   the same box in the event characters' colours
class RevealRewardView final : public BaseView, public IStackElement, public IQueueElement {
public:
    enum class RewardType : int { COMMON = 0, PINK = 1, BLUE = 2, PURPLE = 3 };
    struct BoxAnimation {
        RewardType rewardType = RewardType::COMMON;
        engine::Weak<GiftBoxAnimation> boxAnimation;
    };

    std::vector<BoxAnimation> boxAnimations;  // at least one; set by the template
    engine::Weak<engine::RectTransform> startTransform;
    std::vector<RewardData> rewards;
    RewardType rewardType = RewardType::COMMON;

    /// Keeps the rewards and the colour and registers onHidden (may be
    /// empty); the caller then opens it, through the queue or directly.
    void SetView(std::vector<RewardData> rewards, RewardType type, std::function<void()> onHidden);
    /// Opens, then plays the chosen gift box, which closes the popup when claimed.
    void OnOpenResponseReceived() override;
    void OnBackButtonClick() { HideView(); }
    void OnBackClick() override {}

    /// The box of the first pair declaring the type, else the first pair's.
    GiftBoxAnimation* PickBox() const;
    /// The sprite of a type's box.
    static const char* PictureOf(RewardType type);

    /// The popup with one gift box, inactive, under canvas.
    static RevealRewardView& Template(engine::GameObject& canvas);
};

}  // namespace game
