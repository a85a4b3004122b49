#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/material/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/MainGame/Features/DailyReward/DailyRewardCardView.h"
#include "game/MainGame/Features/DailyReward/DailyRewardCharacter.h"
#include "game/MainGame/Features/DailyReward/DailyRewardData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

struct DailyRewardCharacterSO;
class DailyRewardCollectionView;
class IntroduceNewCharacter;

/// The daily reward's calendar: a card per day, the claim or close button
/// and the character of the current calendar, dressed one item group per
/// claimed day. In claim mode (opened by the manager on a new date) the
/// day's card opens by itself and the claim dresses the character, then
/// records the claim, pays the day's rewards and flies them to their
/// counters; in view mode (the home button) it only shows. The top bar goes
/// away while it shows. Opens through the popup queue, on the back stack. A
/// view of GameplayUIManager for the whole run.
class DailyRewardView final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr float kClaimableDelaySeconds = 0.8f;  // from the opening to the card's glow
    static constexpr float kOpenDelaySeconds = 1.1f;       // from the glow to the card's opening
    static constexpr float kFloatSeconds = 1.0f;           // the floating reward's rise
    static constexpr float kFloatRise = 120.0f;            // canvas units it rises

    engine::Weak<engine::Button> _claimButton;  // claim mode only
    engine::Weak<engine::Button> _closeButton;  // view mode only
    engine::Weak<engine::Image> _RewardCollectAnimationImage;
    engine::MaterialPtr _grayScaleUIMaterial;                               // the claimed cards' rewards
    std::vector<engine::Weak<DailyRewardCardView>> _dailyRewardCardViews;   // card k shows day k + 1
    std::vector<engine::Weak<DailyRewardCharacter>> dailyRewardCharacters;  // character k dresses calendar k
    engine::Weak<DailyRewardCollectionView> _dailyRewardCollectionView;
    engine::Weak<IntroduceNewCharacter> introduceNewCharacter;

    int currentDay = 0;
    DailyRewardData currentDayRewardData;
    engine::Weak<DailyRewardCharacter> currentCharacter;
    bool canShowFx = false;                // opened in claim mode
    bool isTopBarInitiallyActive = false;  // the top bar showed when the view opened

    /// Fills the cards and the character for days (day the current one) and queues the view.
    void SetView(const std::vector<DailyRewardData>& days, int day, bool claim);
    /// View mode on the player's calendar.
    void SetViewImmediate();
    void SetDay(int day) { currentDay = day; }
    void OnClaim();

    void HideView(std::function<void()> onHidden = {}) override;
    void OnBackClick() override;  // hides, in both modes; waits while a claim dresses the character
    void OnOpenResponseReceived() override;

    bool IsClaiming() const { return claiming_; }

    /// Builds the view, inactive, under canvas with a card per day a calendar
    /// can have and a character per entry of characters; the collection popup
    /// and the new-character notice beside it.
    static DailyRewardView& Template(engine::GameObject& canvas, const DailyRewardCharacterSO& characters);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyRewardView>(*this);
    }

private:
    DailyRewardCardView* CurrentCard() const;
    void OnDressed();
    engine::Routine CardSequence();
    engine::Routine FloatReward(engine::Vector3 start);

    bool claiming_ = false;  // from the claim tap to the hide
};

}  // namespace game
