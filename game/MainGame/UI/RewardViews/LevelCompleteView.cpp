/*
 * Runs the claim and the close of the level complete screen. ShowView arms the claim button and
 * fills the cells from levelRewards, so the list has to be set before it runs. A claim locks the
 * button, starts the reward flights and goes through ClaimReward to HideView, which plays the out
 * state and leaves the wait for the flights to a coroutine. FinishHiding then hides the cells and
 * hands the callback to BaseView.
 */
#include "game/MainGame/UI/RewardViews/LevelCompleteView.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

namespace {

void PlaySound(SoundType type) {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(type);
}

}  // namespace

void LevelCompleteView::ShowView() {
    PlaySound(SoundType::Level_Complete);
    closing_ = false;
    engine::Button* claim = _claimButton.Get();
    if (claim != nullptr) {
        claim->interactable = true;
        // The subscription outlives a close, so a reopened view does not add a second handler to
        // the same button.
        if (!claimClick_.Active())
            claimClick_ = claim->onClick.Add([weak = engine::Weak<LevelCompleteView>(this)] {
                if (LevelCompleteView* view = weak.Get()) view->OnClaimReward();
            });
    }
    BaseView::ShowView();
    // The shorter list sets the count: with 3 cells and 5 rewards the last two rewards get no
    // cell.
    for (size_t i = 0; i < _rewardItems.size() && i < levelRewards.size(); ++i)
        if (RewardItemView* cell = _rewardItems[i].Get()) cell->SetReward(levelRewards[i], true);
}

void LevelCompleteView::OnClaimReward() {
    engine::Button* claim = _claimButton.Get();
    if (claim != nullptr) {
        if (!claim->interactable) return;  // claimed already
        claim->interactable = false;
    }
    // The flights have to start before ClaimReward, as the closing wait ends at once when none is
    // running.
    if (LevelCompleteRewardCollectAnimation* collect = _levelCompleteRewardCollectAnimation.Get())
        collect->PlayRewardCollectAnimation(levelRewards);
    PlaySound(SoundType::ButtonClick);
    ClaimReward();
}

void LevelCompleteView::HideView(std::function<void()> onHidden) {
    if (closing_) return;  // already waiting for the flights
    engine::Animator* out = anim.Get();
    if (out != nullptr && out->HasState(outAnimation)) out->Play(outAnimation);
    // An inactive object closes at once, with no coroutine and no wait for the flights.
    if (!gameObject().activeInHierarchy()) {
        FinishHiding(std::move(onHidden));
        return;
    }
    closing_ = true;
    StartCoroutine(CloseAfterFlights(std::move(onHidden)));
}

engine::Routine LevelCompleteView::CloseAfterFlights(std::function<void()> onHidden) {
    while (true) {
        // Looked up again after each wait, since the animation may be destroyed meanwhile; that
        // ends the wait too.
        LevelCompleteRewardCollectAnimation* collect = _levelCompleteRewardCollectAnimation.Get();
        if (collect == nullptr || !collect->IsAnyAnimationRunning()) break;
        co_await engine::WaitSeconds(kPollSeconds);
    }
    closing_ = false;
    FinishHiding(std::move(onHidden));
}

void LevelCompleteView::FinishHiding(std::function<void()> onHidden) {
    for (const engine::Weak<RewardItemView>& entry : _rewardItems)
        if (RewardItemView* cell = entry.Get()) cell->HideView();
    BaseView::HideView(std::move(onHidden));
}

void LevelCompleteView::DoubleRewardButtonClick() {
    PlaySound(SoundType::ButtonClick);
    InternetChecker* checker = InternetChecker::Instance();
    if (checker == nullptr) return;
    std::shared_ptr<InternetCheckHandle> handle =
        InternetCheckHandle::Make(engine::Weak<engine::Object>(this), {});
    // The handle owns this callback, so the callback holds it weakly; a shared pointer here would
    // keep the handle alive through itself.
    handle->OnCheckDone = [query = std::weak_ptr<InternetCheckHandle>(handle)](InternetCheckHandle& answer) {
        if (!answer.IsConnectionAvailable) {
            if (NetworkErrorView* popup = GlobalUIManager::GetView<NetworkErrorView>())
                popup->SetPopup(query.lock(), {});
            return;
        }
        // What a watched ad grants here is still open; the ad service comes with the shop.
        engine::Log::Info("LevelCompleteView: double reward needs the ad service");
    };
    checker->CheckConnection(handle);
}

}  // namespace game
