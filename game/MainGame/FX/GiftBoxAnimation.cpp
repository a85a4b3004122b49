#include "game/MainGame/FX/GiftBoxAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/MainGame/FX/AnimationHandler.h"

namespace game {

void GiftBoxAnimation::PlayGiftBoxInAnimation(std::vector<RewardData> rewards, engine::RectTransform& start,
                                              std::function<void()> onComplete) {
    _onAnimationComplete = std::move(onComplete);
    SetClaimable(false);
    engine::Button* claim = _tapToClaimButton.Get();
    if (claim != nullptr && !claimClick_.Active())
        claimClick_ = claim->onClick.Add([weak = engine::Weak<GiftBoxAnimation>(this)] {
            if (GiftBoxAnimation* box = weak.Get()) box->OnClaimClicked();
        });
    PlayOn(_rewardAnimation, _rewardIdleAnimation);
    startGiftboxTransform = &start;
    PlayOn(_giftboxAnimator, _giftInAnimation);
    if (gameObject().activeInHierarchy())
        StartCoroutine(FlyIn());
    else
        engine::Log::Warning("GiftBoxAnimation '" + gameObject().name() + "': played while hidden");
    if (GiftboxRewardAnimation* row = _giftboxRewardAnimation.Get()) row->SetRewardView(std::move(rewards));
}

engine::Routine GiftBoxAnimation::FlyIn() {
    float rate = giftboxInAnimationTime > 0.0f ? 1.0f / giftboxInAnimationTime : 1e6f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * rate;
        float h = positionCurve.Evaluate(t);
        engine::RectTransform* from = startGiftboxTransform.Get();
        engine::RectTransform* to = endTransform.Get();
        engine::GameObject* box = objectToAnimate.Get();
        if (from != nullptr && to != nullptr && box != nullptr) {
            engine::Vector3 at =
                engine::Vector3::LerpUnclamped(from->transform().position(), to->transform().position(), h);
            at.y -= kDropWorldUnits * h;
            box->transform().SetPosition(at);
        }
        co_await engine::NextFrame();
    }
    PlayOn(_giftboxAnimator, _giftClaimAnimation);
    PlayOn(_rewardAnimation, _rewardInAnimation);
    engine::Animator* reward = _rewardAnimation.Get();
    float reveal =
        reward == nullptr ? 0.0f : AnimationHandler::GetAnimatorClipLength(*reward, _rewardInAnimation);
    if (reveal > 0.0f) co_await engine::WaitSeconds(reveal);
    SetClaimable(true);
}

void GiftBoxAnimation::PlayGiftBoxClaimAnimation() {
    if (!IsClaimable()) return;  // one claim per reveal
    SetClaimable(false);
    std::function<void()> done = std::move(_onAnimationComplete);
    _onAnimationComplete = {};
    if (GiftboxRewardAnimation* row = _giftboxRewardAnimation.Get())
        row->PlayRewardCollectionAnimation(std::move(done));
    else if (done)
        done();
}

bool GiftBoxAnimation::IsClaimable() const {
    const engine::Button* claim = _tapToClaimButton.Get();
    return claim != nullptr && claim->interactable;
}

void GiftBoxAnimation::PlayOn(const engine::Weak<engine::Animator>& animator, const std::string& state) {
    engine::Animator* playing = animator.Get();
    if (playing != nullptr && playing->HasState(state)) playing->Play(state);
}

void GiftBoxAnimation::SetClaimable(bool claimable) {
    if (engine::Button* claim = _tapToClaimButton.Get()) claim->interactable = claimable;
    if (engine::GameObject* hint = _tapToContinueGO.Get()) hint->SetActive(claimable);
}

}  // namespace game
