/*
 * Builds the reveal popup in code: a canvas, a dimmed root, and under it one GiftBox object that
 * holds the panel, the drawn box, the reward row and the claim area. Small helpers make the
 * anchored rectangles, fills and labels, and three JSON controllers animate the popup, the box and
 * the row. The controllers find objects and states by name, so the names in the JSON and in the
 * building code must stay equal. Siblings made later lie over earlier ones, which makes the order
 * of creation matter. Make wires the parts together and returns the view switched off.
 */
#include "game/MainGame/UI/RewardViews/RevealRewardViewBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/GiftBoxAnimation.h"
#include "game/MainGame/FX/GiftboxReward.h"
#include "game/MainGame/FX/GiftboxRewardAnimation.h"
#include "game/MainGame/UI/PopupAnimatorAnimation.h"
#include "game/MainGame/UI/RewardViews/RevealRewardView.h"

namespace game {
namespace {

const engine::Color kInk(0.10f, 0.10f, 0.12f, 1.0f);
const engine::Color kBoxColour(0.86f, 0.36f, 0.52f, 1.0f);
const engine::Color kRibbonColour(0.99f, 0.84f, 0.32f, 1.0f);

// The popup's content grows in past its size and settles, and shrinks away when it closes.
constexpr const char* kPopupController = R"({
  "clips": [
    {"name": "Shown", "length": 1, "loop": true, "tracks": [
      {"path": "GiftBox", "property": "LocalScaleX", "keys": [[0, 1], [1, 1]]},
      {"path": "GiftBox", "property": "LocalScaleY", "keys": [[0, 1], [1, 1]]}]},
    {"name": "InAnimation", "length": 0.35, "loop": false, "tracks": [
      {"path": "GiftBox", "property": "LocalScaleX", "interpolation": "Smooth",
       "keys": [[0, 0.6], [0.25, 1.06], [0.35, 1]]},
      {"path": "GiftBox", "property": "LocalScaleY", "interpolation": "Smooth",
       "keys": [[0, 0.6], [0.25, 1.06], [0.35, 1]]}]},
    {"name": "OutAnimation", "length": 0.25, "loop": false, "tracks": [
      {"path": "GiftBox", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.25, 0]]},
      {"path": "GiftBox", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.25, 0]]}]}
  ],
  "states": [{"name": "Shown", "clip": "Shown"}, {"name": "InAnimation", "clip": "InAnimation"},
             {"name": "OutAnimation", "clip": "OutAnimation"}],
  "defaultState": "Shown"
})";

// The anchors are fractions of the parent and the size delta is zero, so the rectangle fills the
// area between them: x from 0.08 to 0.92 in a parent 1000 wide gives 840. With min equal to max it
// is a point of no size until the caller sets a size delta.
engine::RectTransform& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// No sprite is set, so the image is a flat colour. A colour of zero alpha with raycast on gives an
// unseen area that still catches taps.
engine::Image& Fill(engine::RectTransform& rect, engine::Color colour, bool raycast) {
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = colour;
    image.raycastTarget = raycast;
    return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                    engine::Vector2 max, float size, const std::string& text) {
    engine::Text& label = Rect(name, parent, min, max).gameObject().AddComponent<engine::Text>();
    label.SetFontSize(size);
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = kInk;
    // Labels let taps through; the claim hint lies over the claim button and would otherwise take
    // taps from it.
    label.raycastTarget = false;
    label.SetText(text);
    return label;
}

// The box swings as it flies and squashes open when it lands.
constexpr const char* kBoxController = R"({
  "clips": [
    {"name": "GiftIn", "length": 0.6, "loop": false, "tracks": [
      {"path": "", "property": "LocalEulerZ", "interpolation": "Smooth", "keys": [[0, -12], [0.3, 10], [0.6, 0]]}]},
    {"name": "GiftOpen", "length": 0.3, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.12, 1.18], [0.3, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.12, 0.84], [0.3, 1]]}]}
  ],
  "states": [{"name": "GiftIn", "clip": "GiftIn"}, {"name": "GiftOpen", "clip": "GiftOpen"}],
  "defaultState": "GiftIn"
})";

// The reward row waits hidden while the box flies and pops up once it has opened.
constexpr const char* kRowController = R"({
  "clips": [
    {"name": "RewardIdle", "length": 1, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "keys": [[0, 0], [1, 0]]},
      {"path": "", "property": "LocalScaleY", "keys": [[0, 0], [1, 0]]}]},
    {"name": "RewardIn", "length": 0.4, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0], [0.28, 1.08], [0.4, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0], [0.28, 1.08], [0.4, 1]]}]}
  ],
  "states": [{"name": "RewardIdle", "clip": "RewardIdle"}, {"name": "RewardIn", "clip": "RewardIn"}],
  "defaultState": "RewardIdle"
})";

// An empty track path means the object that carries the animator, as for the box and the row;
// other paths name a child below it.
engine::Animator& AddAnimator(engine::GameObject& object, const char* controller, const char* name) {
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(controller, name);
    return animator;
}

/// The popup opens and closes with its animator's two states; a clear
/// blocker over everything takes the taps meanwhile.
void Animate(RevealRewardView& view, engine::RectTransform& root) {
    // The animator sits on the root but its tracks scale the child "GiftBox", so the dim on the
    // root keeps its full size while the content grows and shrinks. Renaming that child would
    // leave the tracks without a target.
    engine::Animator& animator = AddAnimator(root.gameObject(), kPopupController, "RevealRewardView");
    PopupAnimatorAnimation& animation = root.gameObject().AddComponent<PopupAnimatorAnimation>();
    animation.animator = &animator;
    engine::RectTransform& blocker = Rect("TapBlocker", root.gameObject(), {0, 0}, {1, 1});
    animation._tapBlockerImage = &Fill(blocker, engine::Color(0, 0, 0, 0), true);
    // Starts off, so the blocker does not cover the claim until the popup's animation needs it.
    blocker.gameObject().SetActive(false);
    view.popUpInOutAnimation = &animation;
}

/// A ribboned box of a fixed size, centred on its parent's middle.
engine::GameObject& DrawBox(engine::GameObject& parent) {
    // Both anchors are the parent's middle, so the size delta below is the box's whole size on any
    // screen.
    engine::RectTransform& box = Rect("Box", parent, {0.5f, 0.5f}, {0.5f, 0.5f});
    box.SetSizeDelta({150.0f, 120.0f});
    Fill(box, kBoxColour, false);
    // Ribbon and band each span 0.16 of one side: 24 of the width of 150, and 19.2 of the height
    // of 120.
    Fill(Rect("Ribbon", box.gameObject(), {0.42f, 0.0f}, {0.58f, 1.0f}), kRibbonColour, false);
    Fill(Rect("Band", box.gameObject(), {0.0f, 0.42f}, {1.0f, 0.58f}), kRibbonColour, false);
    // Anchors beyond 0 and 1 let the lid overhang the box: 1.12 of 150 is 168 wide, and its top
    // stands 0.08 of 120, or 9.6, above the box.
    engine::RectTransform& lid = Rect("Lid", box.gameObject(), {-0.06f, 0.86f}, {1.06f, 1.08f});
    Fill(lid, kBoxColour, false);
    // Measured against the lid, not the box: 0.2 of 168 is 33.6 wide, and the upper part sticks
    // out over the lid.
    Fill(Rect("Knot", lid.gameObject(), {0.4f, 0.6f}, {0.6f, 1.6f}), kRibbonColour, false);
    return box.gameObject();
}

GiftboxRewardAnimation& RewardRow(engine::GameObject& parent) {
    engine::RectTransform& slots = Rect("Rewards", parent, {0.08f, 0.36f}, {0.92f, 0.48f});
    GiftboxRewardAnimation& row = slots.gameObject().AddComponent<GiftboxRewardAnimation>();
    engine::HorizontalLayoutGroup& layout = slots.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(12.0f);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With expanding and size control off, the slots keep their own 88 by 104 and stand together
    // in the middle. Three of them take 3 * 88 + 2 * 12 = 288 of the row's width.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    engine::RectTransform& slot = Rect("Slot", slots.gameObject(), {0, 0}, {0, 0});
    slot.SetSizeDelta({88.0f, 104.0f});
    Fill(slot, engine::Color(1.0f, 1.0f, 1.0f, 0.9f), false);
    GiftboxReward& reward = slot.gameObject().AddComponent<GiftboxReward>();
    // The fractions leave a nearly square picture, 0.76 * 88 = 66.9 by 0.65 * 104 = 67.6, above
    // the count, which takes the lower 0.3 of the slot.
    engine::RectTransform& picture = Rect("Picture", slot.gameObject(), {0.12f, 0.3f}, {0.88f, 0.95f});
    reward.rewardImage = &Fill(picture, engine::Color(1, 1, 1, 1), false);
    reward.rewardCount = &Label(slot.gameObject(), "Count", {0, 0}, {1, 0.3f}, 22.0f, "");
    // The slot is hidden while it holds no reward; it is the one entry the row starts with.
    slot.gameObject().SetActive(false);
    row._giftboxRewards = {&reward};
    return row;
}

}  // namespace

RevealRewardView& RevealRewardViewBuilder::Make(engine::GameObject& parent) {
    engine::GameObject& canvas = Rect("RevealRewardCanvas", parent, {0, 0}, {1, 1}).gameObject();
    engine::Canvas& layer = canvas.AddComponent<engine::Canvas>();
    // Lets this nested canvas use the sorting order set below in place of its parent's.
    layer.overrideSorting = true;
    layer.sortingOrder = kSortingOrder;
    // The canvas has its own raycaster so that the dim, the claim and the blocker on it can
    // receive taps.
    canvas.AddComponent<engine::GraphicRaycaster>();

    // A dim over everything that takes the taps, so nothing under the popup is pressed.
    engine::RectTransform& root = Rect("RevealRewardView", canvas, {0, 0}, {1, 1});
    Fill(root, engine::Color(0.0f, 0.0f, 0.0f, 0.6f), true);
    RevealRewardView& view = root.gameObject().AddComponent<RevealRewardView>();
    // A point at 8% of the height. The box lands at 62%, so on a root 1000 high it climbs from 80
    // to 620.
    view.startTransform = &Rect("Start", root.gameObject(), {0.5f, 0.08f}, {0.5f, 0.08f});

    engine::GameObject& giftObject = Rect("GiftBox", root.gameObject(), {0, 0}, {1, 1}).gameObject();
    GiftBoxAnimation& gift = giftObject.AddComponent<GiftBoxAnimation>();
    // Equals the 0.6 second length of the "GiftIn" clip, so the swing is back at angle 0 just as
    // the box lands. Change the two together.
    gift.giftboxInAnimationTime = kFlightSeconds;
    gift.positionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    gift.endTransform = &Rect("End", giftObject, {0.5f, 0.62f}, {0.5f, 0.62f});
    // Made before the title, the box and the row, so that it is drawn behind them.
    Fill(Rect("Panel", giftObject, {0.06f, 0.3f}, {0.94f, 0.84f}), engine::Color(0.98f, 0.95f, 0.88f, 1.0f),
         false);
    Label(giftObject, "Title", {0.08f, 0.74f}, {0.92f, 0.82f}, 36.0f, "Your rewards");
    engine::GameObject& box = DrawBox(giftObject);
    gift.objectToAnimate = &box;
    gift._giftboxAnimator = &AddAnimator(box, kBoxController, "RevealGiftBox");
    gift._giftInAnimation = "GiftIn";
    gift._giftClaimAnimation = "GiftOpen";
    GiftboxRewardAnimation& row = RewardRow(giftObject);
    gift._giftboxRewardAnimation = &row;
    gift._rewardAnimation = &AddAnimator(row.gameObject(), kRowController, "RevealRewardRow");
    // The idle state holds the row at scale 0, which hides it without switching it off; "RewardIn"
    // then grows it to 1.08 at 0.28 seconds and settles at 1 at 0.4.
    gift._rewardIdleAnimation = "RewardIdle";
    gift._rewardInAnimation = "RewardIn";

    // The whole screen claims, once the box has opened.
    engine::RectTransform& claim = Rect("TapToClaim", giftObject, {0, 0}, {1, 1});
    // Clear but hit by taps, and made after the panel, box and row so that it lies over them.
    Fill(claim, engine::Color(0, 0, 0, 0), true);
    gift._tapToClaimButton = &claim.gameObject().AddComponent<engine::Button>();
    engine::Text& hint =
        Label(giftObject, "TapToContinue", {0.1f, 0.31f}, {0.9f, 0.36f}, 24.0f, "Tap to claim");
    gift._tapToContinueGO = &hint.gameObject();
    hint.gameObject().SetActive(false);
    // Stays off until OnOpenResponseReceived switches the picked box on.
    giftObject.SetActive(false);
    // The single pair serves the other colours too, as PickBox falls back to the first entry.
    view.boxAnimations = {{RevealRewardView::RewardType::COMMON, &gift}};
    Animate(view, root);  // its blocker last, over the claim

    // Switched off last, once the parts are wired, so the popup stays unseen until it is opened.
    root.gameObject().SetActive(false);
    return view;
}

}  // namespace game
