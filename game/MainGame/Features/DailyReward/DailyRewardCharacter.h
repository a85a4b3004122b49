#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Features/DailyReward/CharacterItemGroup.h"

namespace game {

/// The character of one calendar, dressed one item group per claimed day:
/// a claim fades the day's old pictures out and its new ones in. Its item
/// states last as long as the run. The calendar view shows the character of
/// the current calendar; on its object under the view, for as long as the view.
class DailyRewardCharacter final : public engine::Behaviour {
public:
    static constexpr std::string_view OUT_ANIMATION = "Out_Animation";
    static constexpr std::string_view IDLE_ANIMATION = "Idle";
    static constexpr float kOldFadeSeconds = 1.0f;
    static constexpr float kOldWaitSeconds = 0.5f;  // from the old pictures' fade to the new ones'
    static constexpr float kNewFadeSeconds = 0.8f;
    static constexpr float kSettleSeconds = 2.0f;  // after a fade, before its callback

    engine::Weak<engine::Animator> _Animator;    // Idle and Out_Animation
    std::vector<CharacterItemGroup> itemGroups;  // one per day

    /// Every group up to day dressed at once; later groups untouched.
    void SetCharacterStateImmediate(int day);
    /// The day's card picture; none past the groups.
    engine::SpritePtr GetSprite(int day) const;
    /// The dressing of one day; callback (may be empty) runs once, when the last new picture has settled.
    void SetCharacterItem(int day, std::function<void()> callback);
    void Set(int day) { SetCharacterItem(day, {}); }
    void PlayAnimation(std::string_view state);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyRewardCharacter>(*this);
    }

private:
    engine::Routine Dress(int day, std::function<void()> callback);
    engine::Routine Fade(engine::Weak<engine::Image> image, float from, float to, float seconds,
                         std::function<void()> callback);
};

}  // namespace game
