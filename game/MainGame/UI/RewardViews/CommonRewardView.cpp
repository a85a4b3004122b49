/*
 * Runs a reward popup through queueing, opening, claiming and closing. SetView stores a list and
 * queues the popup; OnOpenResponseReceived lays out the slots and starts the wait after which a
 * claim is allowed. A claim starts CollectionRoutine, which flies the rewards from the shown slots
 * and ends in OnAnimationComplete, where the popup closes. The flags showing_ and collecting_
 * decide whether a new list joins this showing or waits for the next.
 */
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"

#include "engine/core/Log.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void CommonRewardView::SetView(const std::vector<RewardData>& rewardList,
                               std::function<void()> onAnimationComplete, bool resetRewards,
                               const std::string& titleText) {
    if (engine::Text* title = _titleText.Get()) title->SetText(titleText);
    if (collecting_) {
        // This showing is already flying its own list away. The new list gets
        // a showing of its own once this one has closed, and its callback
        // waits for that closing rather than running for rewards never shown.
        _rewardList = rewardList;
        // Two steps, because the callback must wait for the second closing: this closing registers
        // it and queues the popup again, and the next closing runs it.
        RegisterOnHideComplete([weak = engine::Weak<CommonRewardView>(this),
                                callback = std::move(onAnimationComplete)]() mutable {
            CommonRewardView* view = weak.Get();
            if (view == nullptr) return;
            view->RegisterOnHideComplete(std::move(callback));
            view->ShowViewInQueue();
        });
        return;
    }
    AddRewards(rewardList, resetRewards);
    // Shown already: lay the slots out again, so a claim flies this list.
    if (showing_) LayOutSlots();
    ShowViewInQueue();
    RegisterOnHideComplete(std::move(onAnimationComplete));
}

// With two rewards on show and three new ones, the list becomes five when resetRewards is false
// and three when it is true. A list not yet on show is replaced either way.
void CommonRewardView::AddRewards(const std::vector<RewardData>& rewardList, bool resetRewards) {
    if (!resetRewards && showing_) {
        _rewardList.insert(_rewardList.end(), rewardList.begin(), rewardList.end());
    } else {
        _rewardList = rewardList;
    }
}

void CommonRewardView::OnOpenResponseReceived() {
    engine::Button* claim = _tapToClaimButton.Get();
    // The subscription outlasts a showing, so later openings skip this; a second one would call
    // OnClaimClicked twice per tap.
    if (claim != nullptr && !claimClick_.Active()) {
        claimClick_ = claim->onClick.Add([weak = engine::Weak<CommonRewardView>(this)] {
            if (CommonRewardView* view = weak.Get()) view->OnClaimClicked();
        });
    }
    // Comes before LayOutSlots, which starts the idle routine only on an active object.
    ShowView();
    showing_ = true;
    collecting_ = false;
    SetClaimable(false);
    engine::Animator* animator = _rewardAnimation.Get();
    if (animator != nullptr && animator->HasState(_rewardIdleAnimation)) animator->Play(_rewardIdleAnimation);
    LayOutSlots();
    StartCoroutine(ClaimRoutine());
}

void CommonRewardView::LayOutSlots() {
    GiftboxReward* first = _giftboxRewards.empty() ? nullptr : _giftboxRewards.front().Get();
    if (first == nullptr) {
        engine::Log::Error("CommonRewardView: no first reward slot to copy");
        return;
    }
    // The slot row grows to the longest list so far and never shrinks. From one slot, a list of
    // three adds two copies; a later list of two reuses slots 0 and 1 and hides slot 2.
    while (_giftboxRewards.size() < _rewardList.size()) {
        engine::GameObject& copy = engine::Instantiate(first->gameObject(), first->gameObject().parent());
        GiftboxReward* slot = copy.GetComponent<GiftboxReward>();
        slot->RebindAsCopyOf(*first);
        _giftboxRewards.emplace_back(slot);
    }
    for (std::size_t i = 0; i < _giftboxRewards.size(); ++i) {
        GiftboxReward* slot = _giftboxRewards[i].Get();
        if (slot == nullptr) continue;
        if (i < _rewardList.size())
            slot->SetGiftReward(_rewardList[i]);
        else
            slot->SetActive(false);
    }
    // Stops the earlier run first, so two idle routines never animate the same slots at once.
    idle_.Stop();
    if (gameObject().activeInHierarchy()) idle_ = StartCoroutine(IdleRoutine());
}

int CommonRewardView::ShownSlotCount() const {
    int shown = 0;
    for (const engine::Weak<GiftboxReward>& entry : _giftboxRewards) {
        GiftboxReward* slot = entry.Get();
        if (slot != nullptr && slot->IsShown()) ++shown;
    }
    return shown;
}

engine::Routine CommonRewardView::IdleRoutine() {
    // Works on a copy because LayOutSlots can add to _giftboxRewards while this routine is
    // suspended, which would invalidate the loop's iterators.
    std::vector<engine::Weak<GiftboxReward>> slots = _giftboxRewards;
    for (const engine::Weak<GiftboxReward>& entry : slots) {
        GiftboxReward* slot = entry.Get();
        if (slot == nullptr || !slot->IsShown()) continue;
        slot->PlayRewardIdleAnimation();
        co_await engine::WaitSeconds(kIdleStepSeconds);
        // The slot is looked up again since it may have been destroyed during the wait.
        if (GiftboxReward* still = entry.Get()) still->PlayParticle();
    }
}

engine::Routine CommonRewardView::ClaimRoutine() {
    // Stays zero without an animator, and the popup can then be claimed without a wait.
    float wait = 0.0f;
    if (engine::Animator* animator = _rewardAnimation.Get()) {
        if (animator->HasState(_rewardInAnimation)) animator->Play(_rewardInAnimation);
        wait = AnimationHandler::GetAnimatorClipLength(*animator, _rewardInAnimation);
    }
    if (wait > 0.0f) co_await engine::WaitSeconds(wait);
    if (!collecting_) SetClaimable(true);
}

void CommonRewardView::SetClaimable(bool claimable) {
    claimable_ = claimable;
    if (engine::Button* claim = _tapToClaimButton.Get()) claim->interactable = claimable;
    if (engine::GameObject* hint = _tapToContinueGO.Get()) hint->SetActive(claimable);
}

bool CommonRewardView::IsClaimable() const {
    return showing_ && !collecting_ && claimable_;
}

void CommonRewardView::OnClaimClicked() {
    if (!IsClaimable()) return;  // a second tap, or a tap before the in-animation ended
    collecting_ = true;
    SetClaimable(false);
    // The routine gets its own copy of the list, so a SetView during the flights can replace
    // _rewardList without changing what flies.
    StartCoroutine(CollectionRoutine(_rewardList));
}

engine::Routine CommonRewardView::CollectionRoutine(std::vector<RewardData> list) {
    std::vector<engine::Weak<GiftboxReward>> slots = _giftboxRewards;
    std::size_t index = 0;
    for (const engine::Weak<GiftboxReward>& entry : slots) {
        GiftboxReward* slot = entry.Get();
        if (slot == nullptr || !slot->IsShown()) continue;
        if (index >= list.size()) {
            // More slots shown than rewards: nothing to fly from this one.
            slot->SetActive(false);
            continue;
        }
        // The index moves on only for shown slots. If slot 1 is gone and slots 0 and 2 are shown,
        // a list of two pairs slot 0 with the first reward and slot 2 with the second.
        const RewardData& reward = list[index++];
        if (FxItemFactory* flights = FxItemFactory::Instance())
            flights->PlayRewardCollectionEffect(reward, slot->transform().position(), {});
        slot->SetActive(false);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    OnAnimationComplete();
}

void CommonRewardView::OnAnimationComplete() {
    // Still collecting until the closing ends: a list given meanwhile waits
    // for a showing of its own. The flags drop first thing once it has closed.
    onHideComplete.insert(onHideComplete.begin(), [weak = engine::Weak<CommonRewardView>(this)] {
        if (CommonRewardView* view = weak.Get()) view->showing_ = view->collecting_ = false;
    });
    HideView();
    // A character gift view that is on screen is set again after the claim; without a
    // CoreUIManager there is none to ask for.
    if (CoreUIManager::Instance() == nullptr) return;
    CharacterGiftView* gifts = CoreUIManager::GetView<CharacterGiftView>();
    if (gifts != nullptr && gifts->gameObject().activeInHierarchy()) gifts->SetView();
}

}  // namespace game
