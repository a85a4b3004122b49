#include "game/MainGame/UI/RewardViews/RevealRewardView.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/GiftboxReward.h"
#include "game/MainGame/FX/GiftboxRewardAnimation.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

namespace {

constexpr const char* kBoxPicture = "Items/L1_GiftCrate";

// The box sways while it flies in, then pops open behind its rewards.
constexpr const char* kBoxController = R"({
  "clips": [
    {"name": "GiftIn", "length": 0.8, "loop": true, "tracks": [
      {"path": "", "property": "LocalEulerZ", "interpolation": "Smooth", "keys": [[0, -8], [0.4, 8], [0.8, -8]]}]},
    {"name": "GiftOpen", "length": 0.5, "loop": false, "tracks": [
      {"path": "", "property": "LocalEulerZ", "keys": [[0, 0], [0.5, 0]]},
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.2, 1.3], [0.5, 1.1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.2, 1.3], [0.5, 1.1]]}]}
  ],
  "states": [{"name": "GiftIn", "clip": "GiftIn"}, {"name": "GiftOpen", "clip": "GiftOpen"}],
  "defaultState": "GiftIn"
})";

// The reward row stays folded away until the box has opened, then pops out.
constexpr const char* kRewardController = R"({
  "clips": [
    {"name": "RewardHidden", "length": 1, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "keys": [[0, 0], [1, 0]]},
      {"path": "", "property": "LocalScaleY", "keys": [[0, 0], [1, 0]]}]},
    {"name": "RewardIn", "length": 0.45, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0], [0.3, 1.15], [0.45, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0], [0.3, 1.15], [0.45, 1]]}]}
  ],
  "states": [{"name": "RewardHidden", "clip": "RewardHidden"}, {"name": "RewardIn", "clip": "RewardIn"}],
  "defaultState": "RewardHidden"
})";

GiftboxRewardAnimation& RewardRow(engine::GameObject& box) {
    engine::RectTransform& rowRect = PopupBuilder::Area(box, "Rewards", {0.0f, -120.0f}, {460.0f, 130.0f});
    engine::HorizontalLayoutGroup& layout =
        rowRect.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(12.0f);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    GiftboxRewardAnimation& row = rowRect.gameObject().AddComponent<GiftboxRewardAnimation>();

    engine::RectTransform& slotRect =
        PopupBuilder::Area(rowRect.gameObject(), "Slot", {0.0f, 0.0f}, {96.0f, 124.0f});
    GiftboxReward& slot = slotRect.gameObject().AddComponent<GiftboxReward>();
    engine::Image& plate = slotRect.gameObject().AddComponent<engine::Image>();
    plate.color = PopupBuilder::kPanelColour;
    plate.raycastTarget = false;
    engine::Image& picture =
        PopupBuilder::Area(slotRect.gameObject(), "Picture", {0.0f, 14.0f}, {76.0f, 76.0f})
            .gameObject()
            .AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    slot.rewardImage = &picture;
    slot.rewardCount =
        &PopupBuilder::Label(slotRect.gameObject(), "Count", "", {0.0f, -42.0f}, {96.0f, 34.0f}, 24.0f);
    slotRect.gameObject().SetActive(false);
    row._giftboxRewards = {&slot};
    return row;
}

// One gift box: it flies from the popup's start to its landing place, opens, and its
// reward row pops out; the claim button sends the rewards to their counters.
GiftBoxAnimation& GiftBox(engine::GameObject& root, const std::string& name,
                          const char* boxPicture = kBoxPicture) {
    engine::GameObject& object = engine::GameObject::Create(name, &root);
    object.AddComponent<engine::RectTransform>().SetStretch();
    GiftBoxAnimation& box = object.AddComponent<GiftBoxAnimation>();
    box.giftboxInAnimationTime = 0.6f;
    box.positionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    box.endTransform = &PopupBuilder::Area(object, "End", {0.0f, 100.0f}, {10.0f, 10.0f});

    engine::Text& title =
        PopupBuilder::Label(object, "Title", "Rewards", {0.0f, 300.0f}, {480.0f, 70.0f}, 44.0f);
    title.bold = true;
    title.color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    engine::RectTransform& boxRect = PopupBuilder::Area(object, "Box", {0.0f, 100.0f}, {220.0f, 220.0f});
    engine::Image& picture = boxRect.gameObject().AddComponent<engine::Image>();
    picture.SetSprite(engine::SpriteLibrary::Get(boxPicture));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    engine::Animator& boxAnimator = boxRect.gameObject().AddComponent<engine::Animator>();
    boxAnimator.controller = engine::AnimatorController::FromJson(kBoxController, "RevealGiftBox");
    box.objectToAnimate = &boxRect.gameObject();
    box._giftboxAnimator = &boxAnimator;
    box._giftInAnimation = "GiftIn";
    box._giftClaimAnimation = "GiftOpen";

    GiftboxRewardAnimation& row = RewardRow(object);
    engine::Animator& rowAnimator = row.gameObject().AddComponent<engine::Animator>();
    rowAnimator.controller = engine::AnimatorController::FromJson(kRewardController, "RevealGiftRewards");
    box._giftboxRewardAnimation = &row;
    box._rewardAnimation = &rowAnimator;
    box._rewardIdleAnimation = "RewardHidden";
    box._rewardInAnimation = "RewardIn";

    // The box binds its own claim when it starts playing.
    box._tapToClaimButton = &PopupBuilder::LabelledButton(object, "Claim", "Claim", {0.0f, -270.0f},
                                                          {220.0f, 84.0f}, PopupBuilder::kButtonColour, {});
    engine::Text& hint =
        PopupBuilder::Label(object, "TapToContinue", "Tap to claim", {0.0f, -345.0f}, {400.0f, 40.0f}, 24.0f);
    hint.color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    box._tapToContinueGO = &hint.gameObject();
    hint.gameObject().SetActive(false);
    object.SetActive(false);
    return box;
}

}  // namespace

void RevealRewardView::SetView(std::vector<RewardData> newRewards, RewardType type,
                               std::function<void()> onHidden) {
    rewards = std::move(newRewards);
    rewardType = type;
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
    return kBoxPicture;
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
    // The event characters' coloured boxes share the common box's parts.
    view.boxAnimations = {{RewardType::COMMON, &GiftBox(root, "CommonBox")},
                          {RewardType::PINK, &GiftBox(root, "PinkBox", PictureOf(RewardType::PINK))},
                          {RewardType::BLUE, &GiftBox(root, "BlueBox", PictureOf(RewardType::BLUE))},
                          {RewardType::PURPLE, &GiftBox(root, "PurpleBox", PictureOf(RewardType::PURPLE))}};
    return view;
}

}  // namespace game
