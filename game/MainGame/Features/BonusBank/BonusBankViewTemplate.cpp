/*
 * Builds the stash popup's object tree in code and hands the view references to the parts it
 * changes later. Template makes the root and the view first, then the panel's contents from title
 * and corner buttons through bag, texts, bar and timer to the action buttons, and last the info
 * popup. Button and Stage are local helpers for the parts that repeat. Several texts start empty
 * and several objects start inactive, so the view has to fill and show what fits the bank's state.
 */
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Features/BonusBank/BonusBankView.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/UI/Popups/EventInfoPopup.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/ProgressBarView.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {
namespace {

// The bar is centred on x 0, so it runs from -200 to 200. The holder, the bar inside it and both
// stage marks are placed from this one width; a separate number in one of them would put the marks
// out of step with the fill.
constexpr float kBarWidth = 400.0f;
constexpr float kBarY = -100.0f;

// The bag comes in, breathes while it can be claimed, pops at the claim and settles after it.
constexpr const char* kBagController = R"({
  "clips": [
    {"name": "LockerIn", "length": 0.35, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.7], [0.25, 1.06], [0.35, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.7], [0.25, 1.06], [0.35, 1]]}]},
    {"name": "IdleClaimable", "length": 1.2, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.6, 1.08], [1.2, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.6, 1.08], [1.2, 1]]}]},
    {"name": "Claim", "length": 0.6, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 1.25], [0.6, 0.9]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 1.25], [0.6, 0.9]]}]},
    {"name": "AfterFreeClaim", "length": 0.5, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.9], [0.5, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.9], [0.5, 1]]}]}
  ],
  "states": [{"name": "LockerIn", "clip": "LockerIn"}, {"name": "IdleClaimable", "clip": "IdleClaimable"},
             {"name": "Claim", "clip": "Claim"}, {"name": "AfterFreeClaim", "clip": "AfterFreeClaim"}],
  "defaultState": "LockerIn"
})";

// Makes one of the action buttons at the foot of the panel. The buttons made here share one place
// and size and start inactive, so no more than one should be active at a time or they overlap.
engine::GameObject& Button(engine::GameObject& panel, const char* name, const std::string& label,
                           engine::Color colour, std::function<void()> onClick) {
    engine::GameObject& object = PopupBuilder::LabelledButton(panel, name, label, {0.0f, -300.0f},
                                                              {240.0f, 72.0f}, colour, std::move(onClick))
                                     .gameObject();
    object.SetActive(false);
    return object;
}

// A stage's mark on the bar: its capacity over the bar, and the tick that replaces it once passed.
void Stage(engine::GameObject& panel, const char* name, float x, engine::Weak<engine::Text>& count,
           engine::Weak<engine::GameObject>& tick) {
    // The mark's centre lies on the bar's line, so the offsets of the gem, number and tick below
    // are measured from the bar and follow it if kBarY changes.
    engine::GameObject& mark = PopupBuilder::Area(panel, name, {x, kBarY}, {64.0f, 64.0f}).gameObject();
    PopupBuilder::Picture(mark, "Gem", {0.0f, 40.0f}, {30.0f, 30.0f}, "Gem");
    engine::Text& label = PopupBuilder::Label(mark, "Count", "", {0.0f, -36.0f}, {90.0f, 28.0f}, 20.0f);
    label.bold = true;
    // The number is decoration, so it must not catch taps.
    label.raycastTarget = false;
    count = &label;
    // The tick has the same offset as the number. Whoever shows it has to hide the number, or the
    // two are drawn over each other.
    engine::Image& done =
        PopupBuilder::Picture(mark, "Done", {0.0f, -36.0f}, {28.0f, 28.0f}, "UI/RoundGreen");
    done.gameObject().SetActive(false);
    tick = &done.gameObject();
}

}  // namespace

BonusBankView& BonusBankView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("BonusBankView", canvas);
    BonusBankView& view = root.AddComponent<BonusBankView>();
    PopupBuilder::Animate(root, view);
    // The button callbacks capture this weak handle instead of the view itself, so a tap that
    // arrives after the view is gone finds null and does nothing.
    engine::Weak<BonusBankView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 780.0f});
    PopupBuilder::Label(panel, "Title", "Stylish Stash", {0.0f, 345.0f}, {360.0f, 56.0f}, 38.0f).bold = true;
    view._closeButton = &PopupBuilder::LabelledButton(panel, "CloseButton", "X", {205.0f, 345.0f},
                                                      {56.0f, 56.0f}, PopupBuilder::kQuietButtonColour,
                                                      [weak] {
                                                          if (BonusBankView* target = weak.Get())
                                                              target->OnCloseButtonClicked();
                                                      })
                             .gameObject();
    PopupBuilder::LabelledButton(panel, "InfoButton", "i", {-205.0f, 345.0f}, {56.0f, 56.0f},
                                 engine::Color(0.41f, 0.38f, 0.72f, 1.0f), [weak] {
                                     if (BonusBankView* target = weak.Get()) target->OnInfoButtonClick();
                                 });

    // The bag, with the glow behind it while it can be claimed.
    engine::Image& glow =
        PopupBuilder::Picture(panel, "ClaimableFx", {0.0f, 150.0f}, {300.0f, 300.0f}, "UI/Halo");
    // The glow shares the bag's centre and is 300 wide against 210, so 45 units of it show on each
    // side of the bag.
    glow.gameObject().SetActive(false);
    view.claimableFx = &glow.gameObject();
    engine::Image& bag =
        PopupBuilder::Picture(panel, "Bag", {0.0f, 150.0f}, {210.0f, 210.0f}, "DailyReward/Handbag");
    engine::Animator& animator = bag.gameObject().AddComponent<engine::Animator>();
    // The controller lists no transitions, so after the default LockerIn each further state has to
    // be started from code by its name. The clips meet at equal scales: LockerIn ends at 1 where
    // IdleClaimable begins and ends, and Claim ends at 0.9 where AfterFreeClaim begins. Keep those
    // values equal when editing a clip, or the bag jumps between states.
    animator.controller = engine::AnimatorController::FromJson(kBagController, "BonusBankBag");
    view.BonusBankAnim = &animator;
    engine::Image& gift =
        PopupBuilder::Picture(panel, "GiftBox", {150.0f, 80.0f}, {70.0f, 70.0f}, "UI/GiftBoxPurple");
    gift.gameObject().SetActive(false);
    view._giftboxImage = &gift.gameObject();

    engine::Text& intro =
        PopupBuilder::Label(panel, "Introduction", "", {0.0f, 0.0f}, {440.0f, 120.0f}, 24.0f);
    // The introduction and the suggestion fill the same rectangle. This one starts hidden, which
    // leaves the place to the suggestion until the view swaps them.
    intro.gameObject().SetActive(false);
    view._introduction = &intro;
    engine::Text& suggestion =
        PopupBuilder::Label(panel, "Suggestion", "", {0.0f, 0.0f}, {440.0f, 120.0f}, 24.0f);
    view._suggestionText = &suggestion;

    // The two-stage bar: the free stage ends a fifth of the way along, the bought one at the end.
    engine::GameObject& barHolder =
        PopupBuilder::Area(panel, "ProgressBar", {0.0f, kBarY}, {kBarWidth, 34.0f}).gameObject();
    ProgressBarView& bar = ProgressBarView::Template(barHolder, kBarWidth, 20.0f);
    view._progressBarGo = &barHolder;
    view._progressBar = &bar;
    // The collected count has no label of its own: this refers to the text inside the bar, so
    // writing to either one changes the same label.
    view._collectedGemsText = bar._progressText;
    // Bar positions count from the left end at -200. With the free share at a fifth, this mark
    // lands at -200 + 0.2 * 400 = -120, and the bought stage's mark below lands at the right end,
    // 200.
    Stage(panel, "FreeStage", -kBarWidth / 2 + kFreeShare * kBarWidth, view._freeGemText,
          view._freeClaimRightImage);
    Stage(panel, "IapStage", kBarWidth / 2, view._iapGemText, view._iapClaimRightImage);

    RemainingTimerClock& timer =
        PopupBuilder::Countdown(panel, "Timer", {0.0f, -200.0f}, {300.0f, 36.0f}, 26.0f);
    timer.gameObject().SetActive(false);
    view._timer = &timer;

    view._goButton = &Button(panel, "GoButton", "Let's go!", PopupBuilder::kButtonColour, [weak] {
        if (BonusBankView* target = weak.Get()) target->OnGoButtonClicked();
    });
    view._okButton = &Button(panel, "OkButton", "Ok", PopupBuilder::kButtonColour, [weak] {
        if (BonusBankView* target = weak.Get()) target->OnOkButtonClicked();
    });
    view._freeClaimButton = &Button(panel, "FreeClaimButton", "Claim", PopupBuilder::kButtonColour, [weak] {
        if (BonusBankView* target = weak.Get()) target->OnFreeClaimButtonClicked();
    });
    engine::GameObject& buyObject =
        Button(panel, "IapClaimButton", "", engine::Color(0.41f, 0.38f, 0.72f, 1.0f), [weak] {
            if (BonusBankView* target = weak.Get()) target->OnIapClaimPressed();
        });
    // The purchase component sits on the button's own object, so that object's active state also
    // shows and hides the purchase. The press itself still goes through the view's
    // OnIapClaimPressed above.
    IAPBasedPurchaseButton& buy = buyObject.AddComponent<IAPBasedPurchaseButton>();
    buy.button = buyObject.GetComponent<engine::Button>();
    // The button was made with an empty label because its text is the price. The label is found by
    // its child name; if that name changes, the price text is not connected and the button stays
    // blank.
    if (engine::GameObject* label = buyObject.Find("Label"))
        buy._iapPriceText = label->GetComponent<engine::Text>();
    view._IapClaimButton = &buy;

    // The info popup gets the canvas as its parent, not this view's root, so it is a separate
    // popup beside the view and does not depend on the root being active.
    view.eventInfoPopup = &EventInfoPopup::Template(
        canvas, "BonusBankInfoPopup", "Stylish Stash",
        {"Spend energy on the board to fill the stash with gems.", "Your first full stash is free to claim.",
         "Every later full stash can be bought while its timer runs.",
         "When the timer ends unclaimed, a new stash starts."});
    return view;
}

}  // namespace game
