/*
 * Runs a gift box reveal and builds the object tree it plays on. PlayGiftBoxInAnimation stores the
 * completion callback, locks the claim button and starts the FlyIn coroutine, which moves the box,
 * opens it, pops out the reward row and then unlocks the button. PlayGiftBoxClaimAnimation locks
 * it again and passes the callback on to the row. The button's interactable flag is the state
 * these steps share. Template wires up the parts, which are held weakly and checked before use.
 */
#include "game/MainGame/FX/GiftBoxAnimation.h"

#include <algorithm>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/FX/GiftboxReward.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// The box's object must be active before this call, since the coroutine that ends in a claimable
// box is started only then. While hidden, the claim stays locked and a warning is logged.
void GiftBoxAnimation::PlayGiftBoxInAnimation(std::vector<RewardData> rewards, engine::RectTransform& start,
                                              std::function<void()> onComplete) {
    _onAnimationComplete = std::move(onComplete);
    SetClaimable(false);
    engine::Button* claim = _tapToClaimButton.Get();
    // The listener is added once and kept for later plays, as a second one would handle the same
    // click twice. It captures a weak reference, so a click after the box is gone does nothing.
    if (claim != nullptr && !claimClick_.Active())
        claimClick_ = claim->onClick.Add([weak = engine::Weak<GiftBoxAnimation>(this)] {
            if (GiftBoxAnimation* box = weak.Get()) box->OnClaimClicked();
        });
    // Folds the row away again, which matters on a replay, when it still stands open from the last
    // reveal.
    PlayOn(_rewardAnimation, _rewardIdleAnimation);
    startGiftboxTransform = &start;
    PlayOn(_giftboxAnimator, _giftInAnimation);
    if (gameObject().activeInHierarchy())
        StartCoroutine(FlyIn());
    else
        engine::Log::Warning("GiftBoxAnimation '" + gameObject().name() + "': played while hidden");
    if (GiftboxRewardAnimation* row = _giftboxRewardAnimation.Get()) row->SetRewardView(std::move(rewards));
}

// Moves the box by a curve over giftboxInAnimationTime, then plays the opening and waits for the
// reward pop before allowing a claim.
engine::Routine GiftBoxAnimation::FlyIn() {
    // Progress per second: 0.6 s gives about 1.67, so a frame of 0.03 s adds 0.05 to t. A time of
    // zero or less uses a huge rate instead of dividing by zero, and the first frame with time
    // passing ends the flight.
    float rate = giftboxInAnimationTime > 0.0f ? 1.0f / giftboxInAnimationTime : 1e6f;
    float t = 0.0f;
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * rate;
        float h = positionCurve.Evaluate(t);
        // Looked up anew on each frame because any of the three may be destroyed during the
        // flight. The move is then skipped but t still advances, so the reveal is reached all the
        // same.
        engine::RectTransform* from = startGiftboxTransform.Get();
        engine::RectTransform* to = endTransform.Get();
        engine::GameObject* box = objectToAnimate.Get();
        if (from != nullptr && to != nullptr && box != nullptr) {
            engine::Vector3 at =
                engine::Vector3::LerpUnclamped(from->transform().position(), to->transform().position(), h);
            // The drop grows with the curve: nothing at h = 0, half at 0.5 and the full
            // kDropWorldUnits at 1. The box therefore lands that far below endTransform, not on
            // it.
            at.y -= kDropWorldUnits * h;
            box->transform().SetPosition(at);
        }
        co_await engine::NextFrame();
    }
    // In the controller built here, the opening clip also holds the rotation at 0, which
    // straightens a box caught in mid-sway.
    PlayOn(_giftboxAnimator, _giftClaimAnimation);
    PlayOn(_rewardAnimation, _rewardInAnimation);
    engine::Animator* reward = _rewardAnimation.Get();
    // The same name is used to play the state and to look up the clip length, so state and clip
    // should share it, as in kRewardController. There the wait is 0.45 s; without an animator
    // there is no wait.
    float reveal =
        reward == nullptr ? 0.0f : AnimationHandler::GetAnimatorClipLength(*reward, _rewardInAnimation);
    if (reveal > 0.0f) co_await engine::WaitSeconds(reveal);
    SetClaimable(true);
}

void GiftBoxAnimation::PlayGiftBoxClaimAnimation() {
    if (!IsClaimable()) return;  // one claim per reveal
    SetClaimable(false);
    // The callback is taken out before it is passed on, so one that starts a new play can store
    // its own without losing it here. The explicit reset is needed because a moved-from
    // std::function has an unspecified value.
    std::function<void()> done = std::move(_onAnimationComplete);
    _onAnimationComplete = {};
    // With a row, the callback is handed over for the row to deal with, even when empty. Without
    // one, it runs at once, so the caller is still told.
    if (GiftboxRewardAnimation* row = _giftboxRewardAnimation.Get())
        row->PlayRewardCollectionAnimation(std::move(done));
    else if (done)
        done();
}

// Without a claim button this is false, and PlayGiftBoxClaimAnimation then returns without running
// the callback.
bool GiftBoxAnimation::IsClaimable() const {
    const engine::Button* claim = _tapToClaimButton.Get();
    return claim != nullptr && claim->interactable;
}

// A missing animator or unknown state is skipped, leaving whatever is playing to go on.
void GiftBoxAnimation::PlayOn(const engine::Weak<engine::Animator>& animator, const std::string& state) {
    engine::Animator* playing = animator.Get();
    if (playing != nullptr && playing->HasState(state)) playing->Play(state);
}

// Button and hint change together here, so the hint shows only while a tap would count.
void GiftBoxAnimation::SetClaimable(bool claimable) {
    if (engine::Button* claim = _tapToClaimButton.Get()) claim->interactable = claimable;
    if (engine::GameObject* hint = _tapToContinueGO.Get()) hint->SetActive(claimable);
}

namespace {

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

// Builds the row with one slot as its starting content. The layout neither resizes nor stretches
// its children, so slots keep their 96 by 124 size: four with gaps of 12 would take 4 * 96 + 3 *
// 12 = 420 of the row's 460 width.
GiftboxRewardAnimation& RewardRow(engine::GameObject& box) {
    engine::RectTransform& rowRect = PopupBuilder::Area(box, "Rewards", {0.0f, -60.0f}, {460.0f, 130.0f});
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
    // An inactive slot is neither drawn nor given space by the layout group.
    slotRect.gameObject().SetActive(false);
    row._giftboxRewards = {&slot};
    return row;
}

// One gift box: it flies from the popup's start to its landing place, opens, and its
// reward row pops out; the claim button sends the rewards to their counters.
}  // namespace

// Builds the whole tree under root, which owns it; the returned reference is valid as long as that
// object lives. The order of creation matters for drawing, as later siblings lie over earlier
// ones: the reward row comes after the box and so covers it where they overlap.
GiftBoxAnimation& GiftBoxAnimation::Template(engine::GameObject& root, const std::string& name,
                                             const std::string& boxSprite, const std::string& titleText) {
    engine::GameObject& object = engine::GameObject::Create(name, &root);
    object.AddComponent<engine::RectTransform>().SetStretch();
    GiftBoxAnimation& box = object.AddComponent<GiftBoxAnimation>();
    box.giftboxInAnimationTime = 0.6f;
    box.positionCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Everything stands inside the popup's panel (from 350 above the middle to 270 below),
    // clear of the home's bottom buttons.
    box.endTransform = &PopupBuilder::Area(object, "End", {0.0f, 130.0f}, {10.0f, 10.0f});

    engine::Text& title =
        PopupBuilder::FittedLabel(object, "Title", titleText, {0.0f, 300.0f}, {440.0f, 70.0f}, 44.0f);
    title.bold = true;

    engine::RectTransform& boxRect = PopupBuilder::Area(object, "Box", {0.0f, 130.0f}, {200.0f, 200.0f});
    engine::Image& picture = boxRect.gameObject().AddComponent<engine::Image>();
    picture.SetSprite(engine::SpriteLibrary::Get(boxSprite));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    engine::Animator& boxAnimator = boxRect.gameObject().AddComponent<engine::Animator>();
    // The clips drive rotation and scale only, leaving the position to FlyIn, so the two don't
    // fight over the same transform.
    boxAnimator.controller = engine::AnimatorController::FromJson(kBoxController, "RevealGiftBox");
    box.objectToAnimate = &boxRect.gameObject();
    box._giftboxAnimator = &boxAnimator;
    box._giftInAnimation = "GiftIn";
    box._giftClaimAnimation = "GiftOpen";

    GiftboxRewardAnimation& row = RewardRow(object);
    // It sits on the row's own object, since the empty path in the clips means the animator's
    // object. Scaling that folds the slots along with it.
    engine::Animator& rowAnimator = row.gameObject().AddComponent<engine::Animator>();
    rowAnimator.controller = engine::AnimatorController::FromJson(kRewardController, "RevealGiftRewards");
    box._giftboxRewardAnimation = &row;
    box._rewardAnimation = &rowAnimator;
    box._rewardIdleAnimation = "RewardHidden";
    box._rewardInAnimation = "RewardIn";

    // The box binds its own claim when it starts playing.
    box._tapToClaimButton = &PopupBuilder::LabelledButton(object, "Claim", "Claim", {0.0f, -170.0f},
                                                          {220.0f, 84.0f}, PopupBuilder::kButtonColour, {});
    // The hint spans -222 to -258, which leaves 10 units below the button's lower edge at -212 and
    // stays above the panel's end at -270.
    engine::Text& hint =
        PopupBuilder::Label(object, "TapToContinue", "Tap to claim", {0.0f, -240.0f}, {400.0f, 36.0f}, 24.0f);
    box._tapToContinueGO = &hint.gameObject();
    hint.gameObject().SetActive(false);
    // Left inactive, so whoever plays the box has to activate it before calling
    // PlayGiftBoxInAnimation.
    object.SetActive(false);
    return box;
}

}  // namespace game
