#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescuePopupParts.h"
#include "game/MainGame/UI/Popups/EventInfoPopup.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The Dog Rescue end popup: how the run went, the level reached and the
/// ladder of what was paid. Closing it renews the event once the run's
/// window has passed. Opens through the popup queue, on the back stack. A
/// view of GameplayUIManager for the whole run; it saves nothing.
class DogRescueEventEndPopup final : public BaseView, public IQueueElement, public IStackElement {
public:
    static constexpr const char* kCompleteMessage = "Yay! All gifts received!";
    static constexpr const char* kUncompleteMessage = "Let's try harder next time! ";

    DogRescuePopupParts::GoalRow goalRow;  // _goalImage, _progressText, _progressFillbar, rewardViews
    engine::Weak<engine::Text> _messageBoxText;
    std::vector<engine::Weak<RewardSlotView>> rewardSlotViews;
    engine::Weak<engine::GameObject> _dogAnimation;
    engine::Weak<engine::GameObject> _infoPopup;
    engine::Weak<EventInfoPopup> _dogRescueEventInfoPopup;

    void OnOpenResponseReceived() override;
    void SetView();  // fills without showing

    void OnCloseButtonClick();  // hides, then the event renews
    void OnInfoButtonClick();
    void OnBackClick() override { OnCloseButtonClick(); }

    /// Builds the popup, inactive, under canvas; dogFigure may be null.
    static DogRescueEventEndPopup& Template(engine::GameObject& canvas, const engine::Template* dogFigure);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DogRescueEventEndPopup>(*this);
    }

protected:
    void OnEnable() override;  // the bubble and the dog pop in

private:
    void SetCurrentProgressView();
    void SetAllRewardProgressView();
};

}  // namespace game
