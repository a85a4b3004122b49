#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/EventsPassive/Halloween/ItemGroup.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One Halloween character's figure in the main view: a picture pair per item
/// that swaps from the old look to the new one when the item is unlocked, and
/// the whole figure's reveal once every item is. On the figure's object under
/// the main view, which owns it.
class EventCharacter final : public engine::Behaviour {
public:
    static constexpr float kRevealDelaySeconds = 1.0f;

    ComponentId characterId;
    std::vector<ItemGroup> itemGroups;  // one per item of the character
    engine::Weak<engine::Animator> animator;
    std::string inAnimation = "InAnimation";
    std::string outAnimation = "OutAnimation";
    std::string revealInAnimation = "RevealInAnimation";
    std::string revealOutAnimation = "RevealOutAnimation";

    const std::string& Id() const { return characterId.stringId; }

    /// Each group in the look the manager's record gives its item.
    void UpdateItemState();
    /// Throws engine::ContentError when the figure has no group for the item.
    const ItemGroup& GetItemGroup(const std::string& id) const;
    /// Fades the item's old pictures out and its new ones in; onUnlockComplete runs once, at the end.
    void UnlockItem(const std::string& id, std::function<void()> onUnlockComplete);
    /// From the whole old look to the whole new one; onRevealComplete runs once, at the end.
    void StartReveal(std::function<void()> onRevealComplete);
    void SetActive(bool state) { gameObject().SetActive(state); }

    void PlayInAnimation(std::function<void()> onAnimationComplete);
    void PlayOutAnimation(std::function<void()> onAnimationComplete);
    void PlayRevealInAnimation(std::function<void()> onAnimationComplete);
    void PlayRevealOutAnimation(std::function<void()> onAnimationComplete);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EventCharacter>(*this);
    }

private:
    void PlayState(const std::string& state, std::function<void()> onAnimationComplete);
    engine::Routine RevealLater(std::function<void()> onRevealComplete);
};

}  // namespace game
