#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/material/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Features/DailyReward/DailyRewardData.h"
#include "game/MainGame/Features/DailyReward/DailyRewardItemView.h"

namespace game {

/// One day's card of the calendar: its number, the picture of what the
/// character gets that day, its rewards, and the cover, tick and blur of a
/// day not yet opened or already claimed. The calendar view sets it up on
/// every filling and plays its claim. On the card's object under the view,
/// for as long as the view.
class DailyRewardCardView final : public engine::Behaviour {
public:
    static constexpr std::string_view CLAIMABLE_CARD_ANIMATION = "ClaimableCardAnimation";
    static constexpr std::string_view CLAIM_ANIMATION_ID = "ClaimAnimation";
    static constexpr float kTickFadeSeconds = 0.5f;

    engine::Weak<engine::Image> IconImage;            // the day's character item
    engine::Weak<engine::GameObject> _cardHider;      // the cover of a card not yet opened
    engine::Weak<engine::Image> _rightTick;           // shown on a claimed day
    engine::Weak<engine::GameObject> _blurImage;      // over a claimed day
    engine::Weak<engine::ParticleSystem> particleGO;  // the claim burst; may be empty
    engine::Weak<engine::GameObject> cardParticleGO;  // the claimable glow; may be empty
    engine::Weak<engine::Text> _dayText;
    engine::Weak<engine::Animator> rewardCardAnim;                // ClaimableCardAnimation and ClaimAnimation
    std::vector<engine::Weak<DailyRewardItemView>> _rewardViews;  // one per reward of the day
    engine::MaterialPtr _grayScaleMaterial;                       // given by the view

    /// Claim mode: rewards, cover unless claimed, tick, grey and blur when claimed, day number.
    void SetView(const DailyRewardData& day, bool claimed, int dayNumber,
                 const engine::MaterialPtr& material);
    /// View mode: the same, the day text left as it was.
    void SetViewImmediate(const DailyRewardData& day, bool claimed, const engine::MaterialPtr& material);
    /// Item view k shows reward k; views beyond the day's rewards hide.
    void SetRewardData(const DailyRewardData& day);
    void SetGrayScaleMaterial(bool claimed);
    void SetDayText(int day);
    void SetTodayText();
    void SetCharIcon(const engine::SpritePtr& sprite);
    void PlayCardClaimableAnimation();
    /// The claim burst and "ClaimAnimation"; the cover goes once the clip has played.
    void PlayClaimAnimation();
    void SetCardParticleGO(bool on);
    /// The claimed look of the day just claimed: the tick fades in, the burst stops, the rewards grey.
    void SetRewardItem();

    bool IsCovered() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyRewardCardView>(*this);
    }

private:
    void SetClaimed(const DailyRewardData& day, bool claimed, const engine::MaterialPtr& material);
    engine::Routine HideCoverAfter(float seconds);
    engine::Routine FadeInTick();
};

}  // namespace game
