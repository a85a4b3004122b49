#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/CharacterRig/CustomerRigAnimation.h"
#include "game/MainGame/FX/RewardTargetLocation.h"
#include "game/MainGame/UI/Gameplay/CoreLayoutElement.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"
#include "game/MainGame/UI/Widgets/FillBar.h"

namespace game {

/// Dog Rescue's button in the board's side strip: the dog, the tokens toward
/// the goal shown with its rewards, the time left, and a Go mark while a
/// completed level waits for its claim; collected tokens fly to it. A tap
/// claims what waits, or else opens the play popup. Made with the board;
/// dies with it.
class DogRescueEventProgressCoreButton final : public engine::Behaviour {
public:
    engine::Weak<RewardTargetLocation> rewardTargetLocation;  // where the tokens land; set by the template
    engine::Weak<engine::Text> _progressText;
    engine::Weak<FillBar> _progressFillbar;
    engine::Weak<engine::Text> _remainingTimerText;
    engine::Weak<engine::GameObject> _goButton;
    engine::Weak<engine::GameObject> _glowImageGO;
    std::vector<engine::Weak<RewardItemView>> rewardViews;  // the shown goal's rewards
    engine::Weak<CustomerRigAnimation> _dogRigAnimation;    // may be empty
    engine::Weak<CoreLayoutElement> layoutElement;          // grows it in and out of the strip

    void CheckNeedToEnable();  // shown while a run is started and not ended
    void SetView();
    /// Counts the bar up to progress of goal; a level waiting for its claim shows that level full.
    void UpdateView(int progress, int goal);
    void ShowView();
    void HideView();
    bool IsShown() const;
    void ActiveGoButton(bool on);
    void OnProgressBarClick();
    void OnGoButtonClick() { OnProgressBarClick(); }
    void SetTimerText(const std::string& text);

    /// Builds the button, hidden, in the board's side strip; dogFigure may be null.
    static DogRescueEventProgressCoreButton& Template(engine::RectTransform& sideStrip,
                                                      const engine::Template* dogFigure);

private:
    void SetRewards(const std::vector<RewardData>& rewards);
    engine::Subscription tick_;
};

}  // namespace game
