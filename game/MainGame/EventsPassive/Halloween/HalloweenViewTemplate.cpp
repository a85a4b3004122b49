/*
 * Builds the main view's whole object tree in code and wires its parts into the view's fields.
 * Template makes the panel and its header, then adds the progress row, the figures, the cards and,
 * last, the reward bubble through the helpers above it. Much is left blank on purpose: cards have
 * no item and the figures are all off until OnCharacterSelection fills them in. Object names
 * double as paths for scripts, and the animation names in the JSON must match the names that the
 * code plays.
 */
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenView.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/RewardViews/RevealRewardView.h"

namespace game {
namespace {

constexpr int kSlots = 5;  // cards built up front; a longer character copies the first
// The pitch of one card: 80 for the card and 6 for the gap.
constexpr float kSlotWidth = 86.0f;
const engine::Color kNight{0.22f, 0.16f, 0.32f, 1.0f};
const engine::Color kPumpkin{0.96f, 0.55f, 0.16f, 1.0f};

// A figure grows in, shrinks out, and swells for its reveal.
constexpr const char* kFigureController = R"({
  "clips": [
    {"name": "InAnimation", "length": 0.35, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 0.8], [0.35, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0.8], [0.35, 1]]}]},
    {"name": "OutAnimation", "length": 0.3, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "keys": [[0, 1], [0.3, 0.85]]},
      {"path": "", "property": "LocalScaleY", "keys": [[0, 1], [0.3, 0.85]]}]},
    {"name": "RevealInAnimation", "length": 0.6, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.6, 1.15]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.6, 1.15]]}]},
    {"name": "RevealOutAnimation", "length": 0.6, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1.15], [0.6, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1.15], [0.6, 1]]}]}
  ],
  "states": [{"name": "InAnimation", "clip": "InAnimation"}, {"name": "OutAnimation", "clip": "OutAnimation"},
             {"name": "RevealInAnimation", "clip": "RevealInAnimation"},
             {"name": "RevealOutAnimation", "clip": "RevealOutAnimation"}],
  "defaultState": "InAnimation"
})";

// The card row folds away while a figure is revealed and comes back after.
constexpr const char* kRowController = R"({
  "clips": [
    {"name": "InAnimation", "length": 0.4, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 0], [0.4, 1]]}]},
    {"name": "OutAnimation", "length": 0.3, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleY", "keys": [[0, 1], [0.3, 0]]}]}
  ],
  "states": [{"name": "InAnimation", "clip": "InAnimation"}, {"name": "OutAnimation", "clip": "OutAnimation"}],
  "defaultState": "InAnimation"
})";

// A card rests, and nods once when its item is claimed.
constexpr const char* kSlotController = R"({
  "clips": [
    {"name": "DefaultAnimation", "length": 0.1, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "keys": [[0, 1], [0.1, 1]]},
      {"path": "", "property": "LocalScaleY", "keys": [[0, 1], [0.1, 1]]}]},
    {"name": "ClaimedAnimation", "length": 0.4, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.2, 1.12], [0.4, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.2, 1.12], [0.4, 1]]}]}
  ],
  "states": [{"name": "DefaultAnimation", "clip": "DefaultAnimation"},
             {"name": "ClaimedAnimation", "clip": "ClaimedAnimation"}],
  "defaultState": "DefaultAnimation"
})";

// Where a figure's item pictures stand around its portrait, in item order.
constexpr engine::Vector2 kItemPlaces[] = {
    {-150.0f, 90.0f}, {150.0f, 90.0f}, {-155.0f, -65.0f}, {155.0f, -65.0f}, {0.0f, -120.0f}};

// A picture that never takes taps, so one laid on a button lets them through to it. An empty
// sprite name leaves the image without a sprite, either for a later step to fill or, as in the
// progress segments, to show as a plain colour.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size, const std::string& sprite) {
    engine::RectTransform& rect = PopupBuilder::Area(parent, name, position, size);
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    if (!sprite.empty()) image.SetSprite(engine::SpriteLibrary::Get(sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// One look of an item on the figure: the holder keeps the fade, the picture is its child.
engine::Weak<EventCharacterItem> Look(engine::GameObject& figure, const std::string& name,
                                      engine::Vector2 place, const std::string& sprite, bool shown) {
    engine::RectTransform& holder = PopupBuilder::Area(figure, name, place, {96.0f, 96.0f});
    EventCharacterItem& look = holder.gameObject().AddComponent<EventCharacterItem>();
    engine::Image& picture = Picture(holder.gameObject(), "Picture", {0.0f, 0.0f}, {96.0f, 96.0f}, sprite);
    // Only the picture is switched; the holder with the component stays active, so a new look that
    // is not yet shown still has a live object to start its fade from.
    picture.gameObject().SetActive(shown);
    look.image = &picture;
    return &look;
}

// Builds a character's figure: the portrait and, for each item, an old and a new look at the same
// place. The object is named after the character's id, which gives the Figures path.
EventCharacter& Figure(engine::GameObject& parent, const EventCharacterData& character) {
    engine::GameObject& object = engine::GameObject::Create(character.Id(), &parent);
    // Each figure fills the same area, so they lie on top of one another and only one may be
    // active.
    object.AddComponent<engine::RectTransform>().SetStretch();
    EventCharacter& figure = object.AddComponent<EventCharacter>();
    figure.characterId = character.characterId;
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kFigureController, "HalloweenFigure");
    figure.animator = &animator;
    Picture(object, "Portrait", {0.0f, 10.0f}, {190.0f, 190.0f}, "Events/Halloween/" + character.Id());
    for (std::size_t i = 0; i < character.items.size(); ++i) {
        const std::string& id = character.items[i].Id();
        // The remainder keeps the index inside the table: a sixth item, with index 5, gives 5 % 5
        // = 0 and takes the first place again.
        const engine::Vector2 place = kItemPlaces[i % std::size(kItemPlaces)];
        ItemGroup group;
        group.itemId = character.items[i].itemId;
        // The prefix goes before the id in the object's name and after it in the sprite's: an item
        // Hat gives an object OldHat with the sprite HatOld. The old look starts visible and the
        // new one hidden, which is the state before payment.
        group.oldItems.push_back(Look(object, "Old" + id, place, "Events/Halloween/" + id + "Old", true));
        group.newItems.push_back(Look(object, "New" + id, place, "Events/Halloween/" + id + "New", false));
        figure.itemGroups.push_back(std::move(group));
    }
    // OnCharacterSelection switches on the figure whose id matches the current character.
    object.SetActive(false);
    return figure;
}

// A card: the item's picture, its pay button with the price, the tick once claimed.
CharacterItemSlot& Slot(engine::GameObject& row, int index) {
    engine::RectTransform& card =
        PopupBuilder::Area(row, "Slot" + std::to_string(index), {0.0f, 0.0f}, {kSlotWidth - 6.0f, 128.0f});
    engine::Image& plate = card.gameObject().AddComponent<engine::Image>();
    plate.color = engine::Color(0.36f, 0.28f, 0.48f, 1.0f);
    plate.raycastTarget = false;
    // The picture is empty because a card is tied to no item until SetSlot, and changes item with
    // each character.
    Picture(card.gameObject(), "Icon", {0.0f, 24.0f}, {66.0f, 66.0f}, "");
    // The button is made with no text and no click handler; the price gets a label of its own
    // below, placed to the right of the token.
    engine::Button& button = PopupBuilder::LabelledButton(card.gameObject(), "Button", "", {0.0f, -40.0f},
                                                          {74.0f, 38.0f}, PopupBuilder::kButtonColour, {});
    Picture(button.gameObject(), "Token", {-20.0f, 0.0f}, {26.0f, 26.0f},
            CurrencyConstants::EventToken::Halloween);
    engine::Text& price =
        PopupBuilder::Label(button.gameObject(), "Cost", "", {12.0f, 0.0f}, {46.0f, 30.0f}, 20.0f);
    // The text lies over the button and would otherwise take the tap meant for it.
    price.raycastTarget = false;
    price.bold = true;
    // LabelledButton brings its own label, which would sit empty beside the price.
    if (engine::GameObject* label = button.gameObject().Find("Label")) label->SetActive(false);
    // The tick has the button's position, as it stands in for the button once the item is claimed.
    engine::Image& tick = Picture(card.gameObject(), "Tick", {0.0f, -40.0f}, {40.0f, 40.0f}, "Board/Tick");
    tick.gameObject().SetActive(false);
    engine::Animator& animator = card.gameObject().AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kSlotController, "HalloweenSlot");
    // Bind gets nothing but the card object, here and for the copies made in OnCharacterSelection,
    // so the children and the animator have to be in place before it.
    CharacterItemSlot& slot = CharacterItemSlot::Bind(card.gameObject());
    slot.greenMaterial = engine::Color::White();
    slot.greyMaterial = engine::Color(0.86f, 0.86f, 0.86f, 1.0f);
    return slot;
}

// Builds a segment, a box and a tick for each character and adds them to the bar's lists in the
// same pass. That keeps the indices equal across the lists, which UpdateProgress and OnRewardClick
// depend on.
void ProgressRow(HalloweenView& view, engine::GameObject& panel,
                 const std::vector<EventCharacterData>& chain) {
    engine::RectTransform& row = PopupBuilder::Area(panel, "Progress", {0.0f, 268.0f}, {430.0f, 64.0f});
    HalloweenViewProgressBar& bar = row.gameObject().AddComponent<HalloweenViewProgressBar>();
    // The row's width is shared equally. The minimum of 1 avoids a division by zero when the chain
    // is empty; the loop then adds nothing.
    const float step = 430.0f / static_cast<float>(std::max<std::size_t>(chain.size(), 1));
    engine::Weak<HalloweenViewProgressBar> weak(&bar);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // The middle of the character's share, measured from the row's centre. With four
        // characters step is 107.5, so the middles are -161.25, -53.75, 53.75 and 161.25; the
        // segment then sits left of it and the box right.
        const float x = -215.0f + step * (static_cast<float>(i) + 0.5f);
        engine::Image& fill = Picture(row.gameObject(), "Fill" + std::to_string(i), {x - step * 0.25f, 0.0f},
                                      {step * 0.7f, 14.0f}, "");
        // Only the colour's red, green and blue last; UpdateProgress rewrites the alpha.
        fill.color = kPumpkin;
        bar.fillImages.emplace_back(&fill);
        // Copied into the click handler by value, so each box keeps its own number after the loop
        // has moved on.
        const int index = static_cast<int>(i);
        // The button's own face has alpha 0: it gives the tap area, and the reward picture on top
        // is what the player sees.
        engine::Button& box = PopupBuilder::LabelledButton(
            row.gameObject(), "Box" + std::to_string(i), "", {x + step * 0.2f, 0.0f}, {56.0f, 56.0f},
            engine::Color(1.0f, 1.0f, 1.0f, 0.0f), [weak, index] {
                if (HalloweenViewProgressBar* target = weak.Get()) target->OnRewardClick(index);
            });
        // The same cast of rewardType picks the look in ShowRevealReward, so the box here matches
        // the one that is opened at the end.
        Picture(box.gameObject(), "Picture", {0.0f, 0.0f}, {52.0f, 52.0f},
                RevealRewardView::PictureOf(static_cast<RevealRewardView::RewardType>(chain[i].rewardType)));
        bar.boxObjects.emplace_back(&box.gameObject());
        engine::Image& tick = Picture(row.gameObject(), "Tick" + std::to_string(i), {x + step * 0.2f, 0.0f},
                                      {44.0f, 44.0f}, "Board/Tick");
        // The tick shares the box's centre, and UpdateProgress shows one or the other, never both.
        tick.gameObject().SetActive(false);
        bar.rightObjects.emplace_back(&tick.gameObject());
    }
    view.progressBar = &bar;
}

// Builds the bubble that shows a box's rewards. Its root covers the whole panel and takes the
// taps, while the visible bubble is a smaller child.
void InfoBubble(HalloweenView& view, engine::GameObject& panel) {
    engine::GameObject& object = engine::GameObject::Create("RewardInfoPanel", &panel);
    object.AddComponent<engine::RectTransform>().SetStretch();
    RewardInfoPanel& info = object.AddComponent<RewardInfoPanel>();
    // A tap anywhere closes the bubble.
    engine::Image& catcher = object.AddComponent<engine::Image>();
    // Fully transparent, as the image is there to receive taps and not to be seen.
    catcher.color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    engine::Button& close = object.AddComponent<engine::Button>();
    close.onClick.AddListener(&info, [weak = engine::Weak<RewardInfoPanel>(&info)] {
        if (RewardInfoPanel* target = weak.Get()) target->OnBackClick();
    });
    engine::RectTransform& bubble = PopupBuilder::Area(object, "Bubble", {0.0f, 190.0f}, {250.0f, 100.0f});
    engine::Image& plate = bubble.gameObject().AddComponent<engine::Image>();
    plate.color = PopupBuilder::kPanelColour;
    // A tap on the bubble itself passes through to the catcher, so it closes the bubble too.
    plate.raycastTarget = false;
    CoreGame::ScaleWithCurve& grow = bubble.gameObject().AddComponent<CoreGame::ScaleWithCurve>();
    grow.time = 0.25f;
    // Both axes run from 0.2 to full size along the same curve, so the bubble keeps its
    // proportions as it grows.
    grow.scaleCurveX = engine::AnimationCurve::EaseInOut(0.0f, 0.2f, 1.0f, 1.0f);
    grow.scaleCurveY = engine::AnimationCurve::EaseInOut(0.0f, 0.2f, 1.0f, 1.0f);
    info.scaleWithCurve = &grow;
    for (int i = 0; i < 3; ++i) {
        // Three cells, centred at -80, 0 and 80. Each is 76 wide, so they reach from -118 to 118
        // and fit the bubble's 250. They are added left to right, in the order of rewardItems.
        engine::RectTransform& cell =
            PopupBuilder::Area(bubble.gameObject(), "Reward" + std::to_string(i),
                               {-80.0f + 80.0f * static_cast<float>(i), 0.0f}, {76.0f, 90.0f});
        RewardItemView& reward = cell.gameObject().AddComponent<RewardItemView>();
        reward._rewardImage = &Picture(cell.gameObject(), "Icon", {0.0f, 10.0f}, {52.0f, 52.0f}, "");
        reward._rewardText =
            &PopupBuilder::Label(cell.gameObject(), "Count", "", {0.0f, -30.0f}, {76.0f, 26.0f}, 20.0f);
        info.rewardItems.emplace_back(&reward);
    }
    // Starts closed, since an active catcher would take the taps meant for the panel beneath.
    object.SetActive(false);
    view.rewardInfoPanel = &info;
}

}  // namespace

// The chain decides how many figures and progress parts exist, and these are not added to later;
// the cards do not depend on it. informationView is left for the caller to set.
HalloweenView& HalloweenView::Template(engine::GameObject& canvas,
                                       const std::vector<EventCharacterData>& characters) {
    engine::GameObject& root = PopupBuilder::Root("HalloweenView", canvas);
    HalloweenView& view = root.AddComponent<HalloweenView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<HalloweenView> weak(&view);
    // Turns a method of the view without arguments into a click handler. It holds the view weakly,
    // so a click that arrives after the view is destroyed does nothing.
    auto call = [weak](void (HalloweenView::*action)()) {
        return [weak, action] {
            if (HalloweenView* target = weak.Get()) (target->*action)();
        };
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {510.0f, 880.0f});
    // Recolours the face that the shared panel builder made, if it has one.
    if (engine::Image* face = panel.GetComponent<engine::Image>()) face->color = kNight;
    PopupBuilder::Label(panel, "Title", "Halloween", {0.0f, 395.0f}, {340.0f, 56.0f}, 40.0f).color =
        engine::Color(1.0f, 0.78f, 0.36f, 1.0f);
    engine::Text& timer = PopupBuilder::Label(panel, "Timer", "", {0.0f, 352.0f}, {300.0f, 32.0f}, 24.0f);
    timer.color = engine::Color::White();
    // The clock sits on its own text object and writes there; it stays blank until ShowView starts
    // it.
    RemainingTimerClock& clock = timer.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &timer;
    view.remainingTimerClock = &clock;
    PopupBuilder::LabelledButton(panel, "InfoButton", "i", {-210.0f, 395.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&HalloweenView::OnInformationButtonClick));
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {210.0f, 395.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&HalloweenView::OnCloseButtonClicked));

    // The token counter, where paid tokens fly from.
    engine::RectTransform& tokens = PopupBuilder::Area(panel, "TokenBar", {0.0f, 312.0f}, {150.0f, 44.0f});
    engine::Image& tokenPlate = tokens.gameObject().AddComponent<engine::Image>();
    tokenPlate.color = engine::Color(0.12f, 0.08f, 0.18f, 1.0f);
    tokenPlate.raycastTarget = false;
    Picture(tokens.gameObject(), "Icon", {-50.0f, 0.0f}, {40.0f, 40.0f},
            CurrencyConstants::EventToken::Halloween);
    engine::Text& amount =
        PopupBuilder::Label(tokens.gameObject(), "Amount", "0", {18.0f, 0.0f}, {100.0f, 40.0f}, 28.0f);
    amount.color = engine::Color::White();
    amount.bold = true;
    EventCurrencyBar& bar = tokens.gameObject().AddComponent<EventCurrencyBar>();
    // The id ties the bar to the Halloween token, the same constant that names the icon's sprite.
    // The bar does not follow the amount until OnOpenResponseReceived calls Init, so the text
    // starts at 0.
    bar.id = ComponentId(CurrencyConstants::EventToken::Halloween);
    bar._amountText = &amount;
    view.tokenBar = &bar;

    // Gets the same list as the figures below. UpdateProgressBar mixes the figure count with chain
    // indices, so the two must agree in length and order.
    ProgressRow(view, panel, characters);

    // The figures reach from y -150 to 230, just under the progress row, whose lower edge is at
    // 268 - 32 = 236. A taller area would run into it.
    engine::RectTransform& figures = PopupBuilder::Area(panel, "Figures", {0.0f, 40.0f}, {460.0f, 380.0f});
    for (const EventCharacterData& character : characters)
        view.eventCharacters.emplace_back(&Figure(figures.gameObject(), character));

    // Five cards of 80 with four gaps of 6 take 424 of the row's 430.
    engine::RectTransform& row =
        PopupBuilder::Area(panel, "Slots", {0.0f, -265.0f}, {kSlotWidth * kSlots, 132.0f});
    engine::HorizontalLayoutGroup& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(6.0f);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The group only places the cards: with expanding and size control off on both axes, each card
    // keeps the 80 by 128 it was built with.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    engine::Animator& rowAnimator = row.gameObject().AddComponent<engine::Animator>();
    // Its states carry the names in the view's inAnimation and outAnimation; a change on one side
    // needs the same change on the other. The clips scale only the row's height, from 1 to 0 and
    // back.
    rowAnimator.controller = engine::AnimatorController::FromJson(kRowController, "HalloweenSlots");
    view.animator = &rowAnimator;
    // At least one card has to be built, because OnCharacterSelection makes further ones by
    // copying the first.
    for (int i = 0; i < kSlots; ++i)
        view.characterItemSlots.emplace_back(&Slot(row.gameObject(), i));

    PopupBuilder::FittedLabel(panel, "Hint", "Spend tokens from served orders on the items!", {0.0f, -375.0f},
                              {460.0f, 40.0f}, 20.0f)
        .color = engine::Color(0.9f, 0.86f, 0.96f, 1.0f);
    // Added last so that it lies over the rest of the panel; placed earlier, later parts would
    // cover the bubble and take taps before its catcher.
    InfoBubble(view, panel);
    return view;
}

}  // namespace game
