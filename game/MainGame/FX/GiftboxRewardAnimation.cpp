/*
 * Lays rewards out over the slots, then runs two routines over them: one bobs and sparkles the
 * slots in turn, the other launches the collection flights and hides the slots. SetRewardView
 * comes first, since the collection reads the rewards it stored and skips slots that are not
 * shown.
 */
#include "game/MainGame/FX/GiftboxRewardAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/FX/FxItemFactory.h"

namespace game {

void GiftboxRewardAnimation::SetRewardView(std::vector<RewardData> rewards) {
    _rewards = std::move(rewards);
    GiftboxReward* first = _giftboxRewards.empty() ? nullptr : _giftboxRewards.front().Get();
    if (first == nullptr) {
        engine::Log::Error("GiftboxRewardAnimation '" + gameObject().name() + "': no first reward slot");
        return;
    }
    // With one slot and three rewards this adds two clones. They stay in the list, so a later,
    // shorter set hides them instead of cloning again.
    while (_giftboxRewards.size() < _rewards.size()) {
        engine::GameObject& copy = engine::Instantiate(first->gameObject(), first->gameObject().parent());
        GiftboxReward* slot = copy.GetComponent<GiftboxReward>();
        slot->RebindAsCopyOf(*first);
        _giftboxRewards.emplace_back(slot);
    }
    for (size_t i = 0; i < _giftboxRewards.size(); ++i) {
        GiftboxReward* slot = _giftboxRewards[i].Get();
        if (slot == nullptr) continue;
        if (i < _rewards.size())
            slot->SetGiftReward(_rewards[i]);
        else
            slot->SetActive(false);
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(IdleSequence());
}

void GiftboxRewardAnimation::PlayRewardCollectionAnimation(std::function<void()> endAction) {
    if (!gameObject().activeInHierarchy()) {
        engine::Log::Warning("GiftboxRewardAnimation '" + gameObject().name() + "': collected while hidden");
        // No flights start here, but the caller still gets its completion and is not left waiting.
        if (endAction) endAction();
        return;
    }
    StartCoroutine(Collect(std::move(endAction)));
}

engine::Routine GiftboxRewardAnimation::IdleSequence() {
    // A copy of the list: a slot destroyed on the way is skipped, not read.
    std::vector<engine::Weak<GiftboxReward>> slots = _giftboxRewards;
    for (const engine::Weak<GiftboxReward>& entry : slots) {
        GiftboxReward* slot = entry.Get();
        if (slot == nullptr || !slot->IsShown()) continue;
        slot->PlayRewardIdleAnimation();
        // The next slot bobs in the same step as this one sparkles: bobs at 0, 0.2 and 0.4 s,
        // sparkles at 0.2, 0.4 and 0.6 s. The slot is fetched again afterwards because it may be
        // destroyed during the wait.
        co_await engine::WaitSeconds(kIdleStepSeconds);
        if (GiftboxReward* still = entry.Get()) still->PlayParticle();
    }
}

engine::Routine GiftboxRewardAnimation::Collect(std::function<void()> endAction) {
    std::vector<engine::Weak<GiftboxReward>> slots = _giftboxRewards;
    size_t k = 0;
    for (const engine::Weak<GiftboxReward>& entry : slots) {
        GiftboxReward* slot = entry.Get();
        if (slot == nullptr || !slot->IsShown() || k >= _rewards.size()) continue;
        // The reference is used only before the next wait, so replacing _rewards between frames
        // cannot leave it dangling.
        const RewardData& reward = _rewards[k++];
        if (FxItemFactory* flights = FxItemFactory::Instance())
            flights->PlayRewardCollectionEffect(reward, slot->transform().position(), {});
        slot->SetActive(false);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    if (endAction) endAction();
}

}  // namespace game
