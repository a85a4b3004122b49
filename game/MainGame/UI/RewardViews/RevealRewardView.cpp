/*
 * Picks a gift box by reward type and lets it play the reveal. SetView stores the rewards and the
 * type that OnOpenResponseReceived reads, so it has to run first. The opening shows the popup,
 * switches the picked box on and starts its animation; the box's callback closes the popup, and a
 * hide callback switches the box off again. Template builds a popup with one box for each type.
 */
#include "game/MainGame/UI/RewardViews/RevealRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {

void RevealRewardView::SetView(std::vector<RewardData> newRewards, RewardType type,
                               std::function<void()> onHidden) {
    rewards = std::move(newRewards);
    rewardType = type;
    // An empty callback is left out, so the hide list does not receive a function that cannot be
    // called.
    if (onHidden) RegisterOnHideComplete(std::move(onHidden));
}

const char* RevealRewardView::PictureOf(RewardType type) {
    switch (type) {
        case RewardType::PINK:
            return "UI/GiftBoxPink";
        case RewardType::BLUE:
            return "UI/GiftBoxBlue";
        case RewardType::PURPLE:
            return "UI/GiftBoxPurple";
        case RewardType::COMMON:
            break;
    }
    // COMMON and values outside the enum end here, so the result is never null.
    return "Items/L1_GiftCrate";
}

GiftBoxAnimation* RevealRewardView::PickBox() const {
    // The first pair of the type decides, even when its box is gone and the result is null. If the
    // list holds just COMMON, a PURPLE request gets the COMMON box.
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
        // ShowView has already run, so the popup is closed again instead of staying up with no box
        // to claim.
        HideView();
        return;
    }
    box->gameObject().SetActive(true);
    // Registered before the animation starts, so it is in place however soon the box closes the
    // popup. The box stays on until the hide is complete.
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
    // The boxes' panel, drawn under them and standing still while a box flies in.
    engine::Image& backdrop = PopupBuilder::Area(root, "Backdrop", {0.0f, 40.0f}, {480.0f, 620.0f})
                                  .gameObject()
                                  .AddComponent<engine::Image>();
    backdrop.color = PopupBuilder::kPanelColour;
    UISkin::Panel(backdrop);
    // The event characters' coloured boxes are the common box in their colours.
    view.boxAnimations = {
        {RewardType::COMMON,
         &GiftBoxAnimation::Template(root, "CommonBox", PictureOf(RewardType::COMMON), "Rewards")},
        {RewardType::PINK,
         &GiftBoxAnimation::Template(root, "PinkBox", PictureOf(RewardType::PINK), "Rewards")},
        {RewardType::BLUE,
         &GiftBoxAnimation::Template(root, "BlueBox", PictureOf(RewardType::BLUE), "Rewards")},
        {RewardType::PURPLE,
         &GiftBoxAnimation::Template(root, "PurpleBox", PictureOf(RewardType::PURPLE), "Rewards")}};
    return view;
}

}  // namespace game
