#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/clock/DateTime.h"
#include "engine/core/Weak.h"
#include "game/MainGame/EventsPassive/Halloween/CharacterItemSlot.h"
#include "game/MainGame/EventsPassive/Halloween/EventCharacter.h"
#include "game/MainGame/EventsPassive/Halloween/EventCharacterData.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenViewProgressBar.h"
#include "game/MainGame/EventsPassive/Halloween/RewardInfoPanel.h"
#include "game/MainGame/UI/Popups/EventInfoPopup.h"
#include "game/MainGame/UI/TopBar/EventCurrencyBar.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The Halloween event's main view: the current character's figure with a
/// card per item, the token counter, the chain's progress bar with its reward
/// boxes, the countdown to the end and the information popup. A paid card
/// turns the item's old pictures into new ones; the last item of a character
/// plays the figure's reveal and then the reward box of what it paid, and
/// the next character follows. The top bar is put away while it shows and
/// the back key does nothing on it. Opens through the popup queue; a view of
/// the gameplay registry for the whole run.
///
/// Objects of its template (stable paths for scripts), under HalloweenView/Panel:
///   CloseButton, InfoButton, Timer, TokenBar/Amount
///   Figures/<character id>           one figure per character, the current one shown
///   Progress/Box<i>, Progress/Tick<i>   a reward box and a tick per character
///   Slots/Slot<i>/Button             the item cards and their pay buttons
///   RewardInfoPanel                  the bubble of a box's rewards
class HalloweenView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<EventCurrencyBar> tokenBar;
    std::vector<engine::Weak<CharacterItemSlot>> characterItemSlots;  // the first is the template
    std::vector<engine::Weak<EventCharacter>> eventCharacters;        // chain order
    engine::Weak<RemainingTimerClock> remainingTimerClock;
    engine::Weak<HalloweenViewProgressBar> progressBar;
    engine::Weak<RewardInfoPanel> rewardInfoPanel;
    engine::Weak<EventInfoPopup> informationView;  // the information popup; set by the scene
    engine::Weak<engine::Animator> animator;
    std::string inAnimation = "InAnimation";
    std::string outAnimation = "OutAnimation";
    engine::Weak<EventCharacter> selectedCharacter;
    bool isAnimating = false;  // a character's completion plays; the close button waits

    /// Lays out the current character, counts down to endTime (then
    /// onTimeOver and a hide) and queues the view.
    void ShowView(engine::DateTime endTime, std::function<void()> onTimeOver);
    void OnOpenResponseReceived() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnBackClick() override {}  // the back key never closes it
    void OnCloseButtonClicked();
    void OnInformationButtonClick();
    void OnCharacterSelection();
    void UpdateSlotsState();
    void SetSlotInteraction(bool interact);
    /// The unlock animation of a paid item on the figure, once per item.
    void UnlockItem(const std::string& id);
    void UpdateProgressBar();
    bool IsLastCharacterCompleted() const;
    void PlayUIInAnimation(std::function<void()> onAnimationComplete);
    void PlayUIOutAnimation(std::function<void()> onAnimationComplete);

    /// Builds the view, inactive, under canvas: a figure per character of the chain.
    static HalloweenView& Template(engine::GameObject& canvas,
                                   const std::vector<EventCharacterData>& characters);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HalloweenView>(*this);
    }

private:
    void OnEffectComplete(const std::string& id);
    void PlayCompletion();
    void ShowRevealReward(const std::string& characterId);

    std::set<std::string> unlocking_;  // items whose unlock animation plays
};

}  // namespace game
