#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One slot of the pick-one popup: a candidate item's picture, its
/// selection highlight and the press that selects it. Lives on its slot
/// object under the popup, as long as the popup.
class RewardView final : public engine::Behaviour {
public:
    ComponentId rewardId;
    engine::Weak<engine::Image> _rewardImage;     // set by the popup's builder
    engine::Weak<engine::GameObject> _greenBGGO;  // the selection highlight; set by the popup's builder
    engine::Weak<engine::Button> button;          // selects the slot; set by the popup's builder

    /// Keeps the id and the callback, sets the picture and shows the slot.
    void Show(const std::string& itemId, std::function<void(RewardView&)> onSelect);
    void OnRewardClick();
    /// The item's chain view; logged only while the board has no info popup.
    void OnInfoClick();
    void SetGreenBG(bool value);
    bool GreenBGShown() const { return greenShown_; }

protected:
    void Awake() override;

private:
    std::function<void(RewardView&)> _onRewardSelectAction;
    engine::Subscription press_;
    bool greenShown_ = false;
};

}  // namespace game
