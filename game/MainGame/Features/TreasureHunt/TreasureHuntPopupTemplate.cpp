/*
 * Builds the popup's object tree in code: the panel with its texts and close button, three place
 * markers, and three cards with their backgrounds, reward slots and purchase buttons. Template
 * calls Card for each card, and Card calls Base for the backgrounds and Purchase for each kind of
 * button, while the created components are wired into the fields the views use at run time. Cards,
 * reward slots, purchase buttons and the finished text all start inactive, so what is visible is
 * decided later by the data. The animations are JSON controllers that change only the scale, which
 * leaves positions free for the code that moves the cards.
 */
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntPopup.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr float kCardWidth = 440.0f;
constexpr float kCardHeight = 150.0f;
// Reward slots on one card. The number of cards in the popup is separate and is written out in
// Template.
constexpr int kSlots = 3;

// A card grows in, and shrinks away when it leaves.
constexpr const char* kCardController = R"({
  "clips": [
    {"name": "CardIn", "length": 0.3, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.6], [0.2, 1.05], [0.3, 1]]}]},
    {"name": "CardOut", "length": 0.3, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 0]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 0]]}]}
  ],
  "states": [{"name": "CardIn", "clip": "CardIn"}, {"name": "CardOut", "clip": "CardOut"}],
  "defaultState": "CardIn"
})";

// The top card's button breathes while it can be paid and pops when it opens.
constexpr const char* kButtonController = R"({
  "clips": [
    {"name": "Idle", "length": 1.2, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.6, 1.06], [1.2, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.6, 1.06], [1.2, 1]]}]},
    {"name": "Unlock", "length": 0.25, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.8], [0.25, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.8], [0.25, 1]]}]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Unlock", "clip": "Unlock"}],
  "defaultState": "Idle"
})";

// One full-size card background. A card gets three of these in the same place, so they cover each
// other unless just one is shown.
engine::Image& Base(engine::GameObject& card, const char* name, engine::Color colour) {
    engine::Image& image = PopupBuilder::Area(card, name, {0.0f, 0.0f}, {kCardWidth, kCardHeight})
                               .gameObject()
                               .AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get("UI/Card"));
    // Sliced keeps the corners of the sprite undistorted when it is stretched to the card's wide
    // shape.
    image.type = engine::Image::Type::Sliced;
    image.color = colour;
    // The background is decoration and takes no touches.
    image.raycastTarget = false;
    return image;
}

// One purchase button of a kind, its tap going through the card, with its wrapper and lock.
template <class Button>
Button& Purchase(TreasureHuntCardView& card, const char* name, const std::string& label,
                 engine::Color colour) {
    // The tap callback is stored in the button, so it refers to the card weakly. Each kind of
    // button calls the same OnPressed, which leaves the choice of payment to the card and not to
    // this code.
    engine::Weak<TreasureHuntCardView> weak(&card);
    engine::Button& ui = PopupBuilder::LabelledButton(card.gameObject(), name, label, {130.0f, -10.0f},
                                                      {140.0f, 64.0f}, colour, [weak] {
                                                          if (TreasureHuntCardView* target = weak.Get())
                                                              target->OnPressed();
                                                      });
    Button& purchase = ui.gameObject().template AddComponent<Button>();
    purchase.button = &ui;
    // The wrapper ties together the purchase component, the lock and the animator, so the lock and
    // the animation are handled alike for the four kinds.
    TreasureHuntPurchaseButton& wrapper = ui.gameObject().AddComponent<TreasureHuntPurchaseButton>();
    wrapper._purchaseButton = &purchase;
    // The lock is a child of the button, so it is hidden with it and follows its scale animation.
    // It takes no touches, so a tap on it is left to the button.
    engine::Image& lock = PopupBuilder::Area(ui.gameObject(), "Lock", {56.0f, 22.0f}, {30.0f, 30.0f})
                              .gameObject()
                              .AddComponent<engine::Image>();
    lock.SetSprite(engine::SpriteLibrary::Get("Board/Lock"));
    lock.preserveAspect = true;
    lock.raycastTarget = false;
    wrapper._lockGO = &lock.gameObject();
    engine::Animator& animator = ui.gameObject().AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kButtonController, "TreasureHuntButton");
    wrapper.animator = &animator;
    // A card carries all four kinds at the same position and size. They start hidden, or they
    // would be drawn on top of each other.
    ui.gameObject().SetActive(false);
    return purchase;
}

// Builds one complete card and returns it inactive. The index only gives the object its name,
// Card1 to Card3; the place on the panel comes later from cardPositions, so each card is built at
// the centre.
TreasureHuntCardView& Card(engine::GameObject& panel, int index, TreasureHuntPopup& popup) {
    engine::GameObject& object =
        PopupBuilder::Area(panel, "Card" + std::to_string(index + 1), {0.0f, 0.0f}, {kCardWidth, kCardHeight})
            .gameObject();
    TreasureHuntCardView& card = object.AddComponent<TreasureHuntCardView>();
    card.popup = &popup;
    card.blueBaseImage = &Base(object, "BlueBase", engine::Color(0.62f, 0.80f, 0.96f, 1.0f));
    card.pinkBaseImage = &Base(object, "PinkBase", engine::Color(0.98f, 0.74f, 0.84f, 1.0f));
    card.yellowBaseImage = &Base(object, "YellowBase", engine::Color(1.0f, 0.88f, 0.45f, 1.0f));
    // The same three images again as a list, in the order blue, pink, yellow. Code that picks a
    // background by index depends on this order.
    card.baseImages = {card.blueBaseImage, card.pinkBaseImage, card.yellowBaseImage};
    for (int k = 0; k < kSlots; ++k) {
        // The slots stand at x = -160, -74 and 12. A step of 86 with a width of 80 leaves a gap of
        // 6 between neighbours.
        engine::RectTransform& slot = PopupBuilder::Area(object, "Reward" + std::to_string(k + 1),
                                                         {-160.0f + 86.0f * k, 0.0f}, {80.0f, 110.0f});
        TreasureHuntRewardView& reward = slot.gameObject().AddComponent<TreasureHuntRewardView>();
        engine::Image& icon = PopupBuilder::Area(slot.gameObject(), "Icon", {0.0f, 14.0f}, {64.0f, 64.0f})
                                  .gameObject()
                                  .AddComponent<engine::Image>();
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        reward._rewardImage = &icon;
        engine::Text& count =
            PopupBuilder::Label(slot.gameObject(), "Count", "", {0.0f, -36.0f}, {84.0f, 28.0f}, 20.0f);
        count.bold = true;
        count.raycastTarget = false;
        reward._rewardCountText = &count;
        // Slots start hidden because a card may have fewer rewards than slots; an unused one would
        // show an empty icon.
        slot.gameObject().SetActive(false);
        card._rewardViews.emplace_back(&reward);
    }
    card._freePurchaseButton =
        &Purchase<FreePurchaseButton>(card, "FreeButton", "Free", PopupBuilder::kButtonColour);
    card._AdBasedPurchaseButton =
        &Purchase<AdPurchaseButton>(card, "AdButton", "Watch", engine::Color(0.48f, 0.56f, 0.92f, 1.0f));
    // The label starts empty because the price depends on the card's data and is written through
    // _costText.
    CurrencyPurchaseButton& currency = Purchase<CurrencyPurchaseButton>(
        card, "CurrencyButton", "", engine::Color(0.62f, 0.46f, 0.86f, 1.0f));
    // The text is found by the child name "Label", so that name must stay the same as the one the
    // button builder gives. If it is not found, the price field stays unset.
    if (engine::GameObject* label = currency.gameObject().Find("Label")) {
        currency._costText = label->GetComponent<engine::Text>();
        if (engine::RectTransform* rect = label->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({16.0f, 0.0f});
    }
    engine::Image& gem = PopupBuilder::Area(currency.gameObject(), "Currency", {-36.0f, 0.0f}, {34.0f, 34.0f})
                             .gameObject()
                             .AddComponent<engine::Image>();
    // No sprite is set here; the icon is handed over through _currencyImage and keeps its
    // proportions whatever picture it gets.
    gem.preserveAspect = true;
    gem.raycastTarget = false;
    currency._currencyImage = &gem;
    card._currencyBasedPurchaseButton = &currency;
    IAPBasedPurchaseButton& iap =
        Purchase<IAPBasedPurchaseButton>(card, "IAPButton", "", PopupBuilder::kButtonColour);
    // The store price also has no text at build time; the label is only handed over, to be filled
    // in later.
    if (engine::GameObject* label = iap.gameObject().Find("Label"))
        iap._iapPriceText = label->GetComponent<engine::Text>();
    card._iAPBasedPurchaseButton = &iap;
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kCardController, "TreasureHuntCard");
    // The controller's default state is CardIn, so the animator starts switched off and the card
    // keeps its normal scale until an animation is wanted.
    animator.SetEnabled(false);
    card.animator = &animator;
    object.SetActive(false);
    return card;
}

}  // namespace

// Builds the whole popup and returns its view. The view is added to the root before anything else,
// because the cards, the close button and the animation setup refer to it.
TreasureHuntPopup& TreasureHuntPopup::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("TreasureHuntPopup", canvas);
    TreasureHuntPopup& view = root.AddComponent<TreasureHuntPopup>();
    PopupBuilder::Animate(root, view);
    engine::Weak<TreasureHuntPopup> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 760.0f});
    PopupBuilder::Label(panel, "Title", "Treasure Hunt", {0.0f, 335.0f}, {380.0f, 56.0f}, 38.0f).bold = true;
    // Empty at first; the text arrives with the countdown's ticks through SetTimerText.
    engine::Text& timer = PopupBuilder::Label(panel, "Timer", "", {0.0f, 290.0f}, {300.0f, 34.0f}, 24.0f);
    timer.raycastTarget = false;
    view._remainingTimerText = &timer;
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {205.0f, 335.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (TreasureHuntPopup* target = weak.Get()) target->OnCloseButtonClick();
                                 });
    // Heights of the three places, top first. They are 170 apart and a card is 150 high, so
    // resting cards have a gap of 20 between them.
    const float places[3] = {170.0f, 0.0f, -170.0f};
    // The markers have no image and serve only as targets for placing and moving the cards. Their
    // order must match the view list, since both are read with the same index.
    for (int i = 0; i < 3; ++i)
        view.cardPositions.emplace_back(&PopupBuilder::Area(panel, "CardPosition" + std::to_string(i + 1),
                                                            {0.0f, places[i]}, {10.0f, 10.0f}));
    // The third card first: the top card is drawn over the two below.
    for (int i = 2; i >= 0; --i)
        view._treasureHuntCardViewList.insert(view._treasureHuntCardViewList.begin(), &Card(panel, i, view));
    // Created after the cards, so it is drawn above them. It stays hidden until SetPopup receives
    // an empty list of cards.
    engine::Text& done = PopupBuilder::Label(panel, "AllRewardClaimed",
                                             "Every treasure is found! Come back when the timer runs out.",
                                             {0.0f, 0.0f}, {420.0f, 120.0f}, 26.0f);
    done.gameObject().SetActive(false);
    view._allRewardClaimGO = &done.gameObject();
    // Sits below the lowest card, whose lower edge is at -170 - 75 = -245, while the hint's upper
    // edge is at -320 + 17 = -303.
    PopupBuilder::Label(panel, "Hint", "Take the top card to reach the next!", {0.0f, -320.0f},
                        {440.0f, 34.0f}, 20.0f)
        .raycastTarget = false;
    return view;
}

}  // namespace game
