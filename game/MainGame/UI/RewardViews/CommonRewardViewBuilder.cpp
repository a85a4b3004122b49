/*
 * Assembles the common reward popup in code: a canvas with its own sorting order, a dimmed
 * full-size root carrying the view, and the panel, title, slot row, claim button and hint beneath
 * it. Make hands these parts to the view's fields and returns it with its root inactive, ready for
 * the popup queue. Animate adds the opening and closing animation, whose tracks find the parts by
 * object name, so the names in Make and in the controller text have to stay the same.
 */
#include "game/MainGame/UI/RewardViews/CommonRewardViewBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/GiftboxReward.h"
#include "game/MainGame/UI/PopupAnimatorAnimation.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"

namespace game {
namespace {

const engine::Color kInk(0.10f, 0.10f, 0.12f, 1.0f);

// The popup's parts grow in past their size and settle, and shrink away when it closes.
constexpr const char* kPopupController = R"({
  "clips": [
    {"name": "Shown", "length": 1, "loop": true, "tracks": []},
    {"name": "InAnimation", "length": 0.3, "loop": false, "tracks": [
      {"path": "Panel", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]},
      {"path": "Panel", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]},
      {"path": "Title", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]},
      {"path": "Title", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]},
      {"path": "Slots", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]},
      {"path": "Slots", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]},
      {"path": "Claim", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]},
      {"path": "Claim", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]}]},
    {"name": "OutAnimation", "length": 0.2, "loop": false, "tracks": [
      {"path": "Panel", "property": "LocalScaleX", "keys": [[0, 1], [0.2, 0]]},
      {"path": "Panel", "property": "LocalScaleY", "keys": [[0, 1], [0.2, 0]]},
      {"path": "Title", "property": "LocalScaleX", "keys": [[0, 1], [0.2, 0]]},
      {"path": "Title", "property": "LocalScaleY", "keys": [[0, 1], [0.2, 0]]},
      {"path": "Slots", "property": "LocalScaleX", "keys": [[0, 1], [0.2, 0]]},
      {"path": "Slots", "property": "LocalScaleY", "keys": [[0, 1], [0.2, 0]]},
      {"path": "Claim", "property": "LocalScaleX", "keys": [[0, 1], [0.2, 0]]},
      {"path": "Claim", "property": "LocalScaleY", "keys": [[0, 1], [0.2, 0]]}]}
  ],
  "states": [{"name": "Shown", "clip": "Shown"}, {"name": "InAnimation", "clip": "InAnimation"},
             {"name": "OutAnimation", "clip": "OutAnimation"}],
  "defaultState": "Shown"
})";

// Zero size delta and position make the rect span exactly the given fractions of its parent. Equal
// anchors give it no size of its own, as for the slot in Make, which then sets one.
engine::RectTransform& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 min,
                            engine::Vector2 max) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// The raycast flag decides whether the image takes taps: on for the dim, the claim button and the
// blocker, off for the panel and pictures, which are there to be seen.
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
    // Text never takes taps here, so the label on the claim button does not get in the way of the
    // press.
    label.raycastTarget = false;
    label.SetText(text);
    return label;
}

/// The popup opens and closes with its animator's two states; a clear
/// blocker over it takes the taps meanwhile.
void Animate(CommonRewardView& view, engine::RectTransform& root) {
    engine::Animator& animator = root.gameObject().AddComponent<engine::Animator>();
    // Panel, Title, Slots and Claim are siblings under the root, so scaling the panel does not
    // carry the others along; that is why each has its own tracks. Each grows from 0.6 to 1.05 at
    // 0.2 seconds and settles at 1 by 0.3. A part added beside them needs tracks too, or it will
    // stand still while the rest move.
    animator.controller = engine::AnimatorController::FromJson(kPopupController, "CommonRewardView");
    PopupAnimatorAnimation& animation = root.gameObject().AddComponent<PopupAnimatorAnimation>();
    animation.animator = &animator;
    engine::RectTransform& blocker = Rect("TapBlocker", root.gameObject(), {0, 0}, {1, 1});
    // Fully transparent but still a raycast target, so it stops taps without being seen.
    animation._tapBlockerImage = &Fill(blocker, engine::Color(0, 0, 0, 0), true);
    blocker.gameObject().SetActive(false);
    // This animator drives opening and closing. It is not given to _rewardAnimation, which Make
    // leaves unset, so the view's claim wait has no clip to wait for.
    view.popUpInOutAnimation = &animation;
}

}  // namespace

CommonRewardView& CommonRewardViewBuilder::Make(engine::GameObject& parent) {
    // The canvas is an object of its own above the view's root, so closing the popup switches off
    // the root and leaves the canvas in place.
    engine::GameObject& canvas = Rect("CommonRewardCanvas", parent, {0, 0}, {1, 1}).gameObject();
    engine::Canvas& layer = canvas.AddComponent<engine::Canvas>();
    // Without the override the sorting order below would not lift this nested canvas out of its
    // parent's order.
    layer.overrideSorting = true;
    layer.sortingOrder = kSortingOrder;
    canvas.AddComponent<engine::GraphicRaycaster>();

    // A dim over everything that takes the taps, so nothing under the popup is pressed.
    engine::RectTransform& root = Rect("CommonRewardView", canvas, {0, 0}, {1, 1});
    Fill(root, engine::Color(0.0f, 0.0f, 0.0f, 0.55f), true);
    CommonRewardView& view = root.gameObject().AddComponent<CommonRewardView>();

    engine::RectTransform& panel = Rect("Panel", root.gameObject(), {0.08f, 0.35f}, {0.92f, 0.65f});
    Fill(panel, engine::Color(0.98f, 0.95f, 0.88f, 1.0f), false);
    view._titleText = &Label(root.gameObject(), "Title", {0.08f, 0.56f}, {0.92f, 0.64f}, 34.0f, "Rewards");

    engine::RectTransform& slots = Rect("Slots", root.gameObject(), {0.1f, 0.44f}, {0.9f, 0.56f});
    engine::HorizontalLayoutGroup& row = slots.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(8.0f);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With expanding and size control off, the row only positions the slots. Each keeps its 80 by
    // 96 size, and a short list stays grouped in the middle instead of stretching across.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    engine::RectTransform& slot = Rect("Slot", slots.gameObject(), {0, 0}, {0, 0});
    slot.SetSizeDelta({80.0f, 96.0f});
    GiftboxReward& reward = slot.gameObject().AddComponent<GiftboxReward>();
    // The picture takes the upper 70 percent of the slot and the count the lower 30: of 96 units
    // in height, about 67 and 29.
    engine::RectTransform& picture = Rect("Picture", slot.gameObject(), {0.05f, 0.3f}, {0.95f, 1.0f});
    reward.rewardImage = &Fill(picture, engine::Color(1, 1, 1, 1), false);
    reward.rewardCount = &Label(slot.gameObject(), "Count", {0, 0}, {1, 0.3f}, 20.0f, "");
    // The one slot built here is the template that LayOutSlots copies for longer lists. It stays
    // hidden until a reward is set on it.
    slot.gameObject().SetActive(false);
    view._giftboxRewards = {&reward};

    engine::RectTransform& claim = Rect("Claim", root.gameObject(), {0.3f, 0.37f}, {0.7f, 0.43f});
    Fill(claim, engine::Color(0.36f, 0.66f, 0.40f, 1.0f), true);
    view._tapToClaimButton = &claim.gameObject().AddComponent<engine::Button>();
    Label(claim.gameObject(), "Label", {0, 0}, {1, 1}, 26.0f, "Claim");
    // The hint sits just below the panel, whose lower edge is at 0.35, so it is drawn on the dark
    // dim and needs white instead of the label ink.
    engine::Text& hint =
        Label(root.gameObject(), "TapToContinue", {0.1f, 0.30f}, {0.9f, 0.35f}, 20.0f, "Tap to claim");
    hint.color = engine::Color(1, 1, 1, 1);
    view._tapToContinueGO = &hint.gameObject();
    // SetClaimable shows the hint together with enabling the claim button.
    hint.gameObject().SetActive(false);

    Animate(view, root);  // its blocker last, over the claim
    // Switched off last, once the parts are in place, so the popup is not seen before its turn in
    // the queue.
    root.gameObject().SetActive(false);
    return view;
}

}  // namespace game
