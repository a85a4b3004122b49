#include "game/MainGame/UI/RewardViews/RevealRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void RevealRewardView::SetView(std::vector<RewardData> newRewards, RewardType type,
                               std::function<void()> onHidden) {
    rewards = std::move(newRewards);
    rewardType = type;
    if (onHidden) RegisterOnHideComplete(std::move(onHidden));
}

GiftBoxAnimation* RevealRewardView::PickBox() const {
    for (const BoxAnimation& pair : boxAnimations)
        if (pair.rewardType == rewardType) return pair.boxAnimation.Get();
    return boxAnimations.empty() ? nullptr : boxAnimations.front().boxAnimation.Get();
}

void RevealRewardView::OnOpenResponseReceived() {
    ShowView();
    GiftBoxAnimation* box = PickBox();
    engine::RectTransform* start = startTransform.Get();
    if (box == nullptr || start == nullptr) {
        engine::Log::Error("RevealRewardView '" + gameObject().name() + "': no gift box or start transform");
        HideView();
        return;
    }
    box->gameObject().SetActive(true);
    RegisterOnHideComplete([weak = engine::Weak<GiftBoxAnimation>(box)] {
        if (GiftBoxAnimation* shown = weak.Get()) shown->gameObject().SetActive(false);
    });
    box->PlayGiftBoxInAnimation(rewards, *start, [weak = engine::Weak<RevealRewardView>(this)] {
        if (RevealRewardView* view = weak.Get()) view->HideView();
    });
}

RevealRewardView& RevealRewardView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("RevealRewardView", canvas);
    RevealRewardView& view = root.AddComponent<RevealRewardView>();
    PopupBuilder::Animate(root, view);
    view.startTransform = &PopupBuilder::Area(root, "Start", {0.0f, 620.0f}, {10.0f, 10.0f});
    view.boxAnimations = {{RewardType::COMMON,
                           &GiftBoxAnimation::Template(root, "CommonBox", "Items/L1_GiftCrate", "Rewards")}};
    return view;
}

}  // namespace game
