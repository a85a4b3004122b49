#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlate.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/RewardAnimationView.h"
#include "game/MainGame/EventsPassive/HotPlate/RewardsHolder.h"
#include "game/MainGame/EventsPassive/HotPlate/RoundsNumberHolder.h"
#include "game/MainGame/UI/Widgets/ScrollRectEnsureVisible.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"

namespace game {

/// The Hot Plate screen: two rows of covered plates, the round bar above
/// them, the row of collected rewards below and the claim-and-exit button.
/// It shows what HotPlateManager decides (which plates are in play, what
/// lies under them) and calls the manager back when its animations end; the
/// start view opens on top of it at each showing. Joins the popup queue when
/// it opens by itself. Closing it ends the game in progress unpaid. A view
/// of GameplayUIManager for the whole run.
class HotPlateView final : public BaseView, public IQueueElement {
public:
    static constexpr float kScrollSeconds = 0.5f;      // the row scrolls before a flight
    static constexpr float kPlatesOutSeconds = 0.35f;  // the plates slide out, then in
    static constexpr float kWobbleStartSeconds = 2.0f;

    engine::Weak<RewardsHolder> rewardsHolder;
    engine::Weak<engine::GameObject> rewardsScrollView;
    engine::Weak<RoundsNumberHolder> roundsNumberHolder;
    std::vector<engine::Weak<HotPlate>> hotPlateList;     // the plates in play this round
    std::vector<engine::Weak<HotPlate>> allHotPlateList;  // every plate, in layout order
    engine::SpritePtr fishSprite;
    HotPlateSprites silverSprites, goldenSprites;
    engine::Weak<RewardAnimationView> rewardAnimationView;
    engine::Weak<engine::Button> exitAndClaimButton;
    engine::Weak<engine::GameObject> topPlateContainer, bottomPlateContainer;
    engine::Weak<ScrollRectEnsureVisible> _rewardScrollReactMover;
    engine::Weak<engine::GameObject> _platesRoot;  // both rows; moved by the out/in animation
    std::string _platesOutAnimation = "PlatesOut";
    std::string _platesInAnimation = "PlatesIn";

    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnOpenResponseReceived() override { ShowView(); }
    void OnClickClaimAndExitButton();
    void SetActiveRewardHolder(bool isActive);
    void SetActiveRoundHolder(bool isActive);
    void SetRound(int round);
    const HotPlateSprites& SpritesFor(HotPlateRoundType type) const;

    // What the manager asks of the plates.
    void OnStartHotPlate();
    void OnStartRound(const HotPlateRoundData& round, int roundNumber);
    void SetAllPlateInteractable(bool on);
    void SetExitAndClaimInteractable(bool on);
    void ShowPlates(const std::vector<HotPlateContent>& contents);  // SetRewardAndFish / SetJackPotRound
    void OpenPlate(int plateId, std::function<void()> onOpen);
    void RevealOtherPlates(int pickedPlateId, std::function<void()> onAllOpen);
    void RemoveHotplate(int plateId);
    HotPlate* GetHotPlateFromPlateId(int plateId) const;
    void AddExistingReward(int plateId, int index, const RewardData& reward,
                           std::function<void()> onComplete);
    void AddNewReward(int plateId, int index, const RewardData& reward, std::function<void()> onComplete);
    void PlatesInOutAnimation(std::function<void()> onPlatesOutComplete);
    void CloseAllPlates(std::function<void()> onClosed);

    /// Builds the view, inactive, under canvas, with plateCount plates (at least five).
    static HotPlateView& Template(engine::GameObject& canvas, int plateCount);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HotPlateView>(*this);
    }

private:
    engine::Routine IdleWobble();
    engine::Routine FlyToExisting(int plateId, int index, RewardData reward,
                                  std::function<void()> onComplete);
    engine::Routine FlyToNew(int plateId, int index, RewardData reward, std::function<void()> onComplete);

    engine::RoutineHandle wobble_;
};

}  // namespace game
