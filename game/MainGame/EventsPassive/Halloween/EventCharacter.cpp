/*
 * Switches a figure's item groups between their old and new pictures, at once or with a fade, and
 * plays the figure's animations. UpdateItemState sets the look from the manager's record,
 * UnlockItem fades a single group, and StartReveal resets all groups to the old look before
 * RevealLater fades them together. Both fades hand one shared counter to their groups, so the
 * caller hears back once, after the last effect.
 */
#include "game/MainGame/EventsPassive/Halloween/EventCharacter.h"

#include <utility>

#include "engine/content/ContentError.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/FX/AnimationHandler.h"

namespace game {
namespace {

// Runs done once, on the call that brings the count to total.
std::function<void()> CountTo(int total, std::function<void()> done) {
    // The count lives on the heap because each copy of the returned function must add to the same
    // number; a count captured by value would be split between the copies and might never reach
    // total.
    auto count = std::make_shared<int>(0);
    return [count, total, done = std::move(done)] {
        if (++*count == total && done) done();
    };
}

}  // namespace

void EventCharacter::UpdateItemState() {
    HalloweenManager* event = HalloweenManager::Instance();
    for (const ItemGroup& group : itemGroups) {
        // Without a manager every item counts as locked, and the figure shows its old look.
        const bool unlocked = event != nullptr && event->IsItemUnlocked(group.Id());
        group.SetNewItemsImmediate(unlocked);
        group.SetOldItemsImmediate(!unlocked);
    }
}

const ItemGroup& EventCharacter::GetItemGroup(const std::string& id) const {
    for (const ItemGroup& group : itemGroups)
        if (group.Id() == id) return group;
    // Having no such group is treated as a content mistake and thrown, so callers get a valid
    // reference and need no null check.
    throw engine::ContentError("EventCharacter", "itemGroups",
                               "Character [" + Id() + "] Does not contain item [" + id + "]");
}

void EventCharacter::UnlockItem(const std::string& id, std::function<void()> onUnlockComplete) {
    const ItemGroup& group = GetItemGroup(id);
    // With no effects nothing would ever call the counter, so the completion is run here instead.
    if (group.GetEffectCounter() == 0) {
        if (onUnlockComplete) onUnlockComplete();
        return;
    }
    // The total has to cover the new and old pictures together, as both calls below report to this
    // counter: with a total of 4, the fourth report runs the completion.
    std::function<void()> counted = CountTo(group.GetEffectCounter(), std::move(onUnlockComplete));
    group.SetNewItems(true, counted);
    group.SetOldItems(false, counted);
}

void EventCharacter::StartReveal(std::function<void()> onRevealComplete) {
    // The old look is forced whatever the record says, so the reveal can show the change again for
    // items already unlocked.
    for (const ItemGroup& group : itemGroups) {
        group.SetNewItemsImmediate(false);
        group.SetOldItemsImmediate(true);
    }
    StartCoroutine(RevealLater(std::move(onRevealComplete)));
}

engine::Routine EventCharacter::RevealLater(std::function<void()> onRevealComplete) {
    co_await engine::WaitSeconds(kRevealDelaySeconds);
    // One total spans all groups: groups with 2 and 3 effects give 5, and the completion waits for
    // the slowest of them.
    int total = 0;
    for (const ItemGroup& group : itemGroups)
        total += group.GetEffectCounter();
    if (total == 0) {
        if (onRevealComplete) onRevealComplete();
        co_return;
    }
    std::function<void()> counted = CountTo(total, std::move(onRevealComplete));
    for (const ItemGroup& group : itemGroups) {
        group.SetNewItems(true, counted);
        group.SetOldItems(false, counted);
    }
}

void EventCharacter::PlayState(const std::string& state, std::function<void()> onAnimationComplete) {
    AnimationHandler::PlayAndCall(animator.Get(), state, std::move(onAnimationComplete));
}

void EventCharacter::PlayInAnimation(std::function<void()> onAnimationComplete) {
    PlayState(inAnimation, std::move(onAnimationComplete));
}

void EventCharacter::PlayOutAnimation(std::function<void()> onAnimationComplete) {
    PlayState(outAnimation, std::move(onAnimationComplete));
}

void EventCharacter::PlayRevealInAnimation(std::function<void()> onAnimationComplete) {
    PlayState(revealInAnimation, std::move(onAnimationComplete));
}

void EventCharacter::PlayRevealOutAnimation(std::function<void()> onAnimationComplete) {
    PlayState(revealOutAnimation, std::move(onAnimationComplete));
}

}  // namespace game
