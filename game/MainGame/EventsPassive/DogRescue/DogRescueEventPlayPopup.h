#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescuePopupParts.h"
#include "game/MainGame/UI/Popups/EventInfoPopup.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The Dog Rescue play popup: the goal in progress with its rewards, the
/// ladder of goal levels, the dog, the time left and the way to the board.
/// It opens by itself at the home when a run starts and on each new day of a
/// started run, from the home icon and from the board's button. Opens
/// through the popup queue, on the back stack. A view of GameplayUIManager
/// for the whole run; it saves nothing.
class DogRescueEventPlayPopup final : public BaseView, public IQueueElement, public IStackElement {
public:
    DogRescuePopupParts::GoalRow goalRow;  // _goalImage, _progressText, _progressFillbar, rewardViews
    engine::Weak<engine::Text> _remainingTimerText;
    std::vector<engine::Weak<RewardSlotView>> rewardSlotViews;  // one per goal level
    engine::Weak<engine::GameObject> _dogAnimation;  // the dog's place; the figure is its first child
    engine::Weak<engine::GameObject> _infoPopup;     // the dog's speech bubble
    engine::Weak<EventInfoPopup> _dogRescueEventInfoPopup;

    void ShowView() override;  // always through the queue
    void OnOpenResponseReceived() override;
    void SetView();  // fills without showing
    void SetTimerText(const std::string& text);

    void OnInfoButtonClick();
    void OnCloseButtonClick();
    void OnMergeButtonClick();
    void OnBackClick() override { OnCloseButtonClick(); }

    /// Builds the popup, inactive, under canvas; dogFigure may be null.
    static DogRescueEventPlayPopup& Template(engine::GameObject& canvas, const engine::Template* dogFigure);

protected:
    void Awake() override;     // listens to the tick for its whole life
    void OnEnable() override;  // the bubble and the dog pop in

private:
    void SetCurrentProgressViewData();
    void SetAllRewardProgressViewData();
    engine::Subscription tick_;
};

}  // namespace game
