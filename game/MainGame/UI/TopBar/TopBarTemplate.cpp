/*
 * Builds the object tree of the top bar in code and ties it to the components that run it later.
 * Make hands out a name and the Build function; Build lays out the root strip and then adds five
 * counters, placed from left to right by slot number. A counter starts from Element, which gives
 * it a plate, a canvas and a tap receiver, and is then filled through Icon, Label and, for energy,
 * gems and notes, Plus. The handles set along the way are the ones TopBar and the counters read,
 * so a part that is built but not assigned stays out of their reach.
 */
#include "game/MainGame/UI/TopBar/TopBarTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBestFit.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Systems/Energy/EnergyBar.h"
#include "game/MainGame/Systems/Energy/InfiniteEnergyView.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {

namespace {

constexpr float kElementWidth = 100.0f;
constexpr float kElementHeight = 60.0f;
constexpr float kGap = 6.0f;
const engine::Color kPanel(0.12f, 0.16f, 0.26f, 0.92f);
const engine::Color kLabel(1.0f, 1.0f, 1.0f, 1.0f);

// Gives the rect the object already has or adds one, so a caller can ask again for an object made
// by Label or Icon and move it.
engine::RectTransform& Rect(engine::GameObject& object) {
    engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
    return rect != nullptr ? *rect : object.AddComponent<engine::RectTransform>();
}

// The experience counter while a level-up waits: the ring pulses and the "Level up!" mark shows.
constexpr const char* kXpController = R"({
  "clips": [
    {"name": "XpReady", "length": 0.9, "loop": true, "tracks": [
      {"path": "Ring", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.45, 1.18], [0.9, 1]]},
      {"path": "Ring", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.45, 1.18], [0.9, 1]]},
      {"path": "Ready", "property": "Active", "keys": [[0, 1], [0.9, 1]]}]},
    {"name": "XpIdle", "length": 1, "loop": true, "tracks": [
      {"path": "Ring", "property": "LocalScaleX", "keys": [[0, 1], [1, 1]]},
      {"path": "Ring", "property": "LocalScaleY", "keys": [[0, 1], [1, 1]]},
      {"path": "Ready", "property": "Active", "keys": [[0, 0], [1, 0]]}]}
  ],
  "states": [{"name": "XpIdle", "clip": "XpIdle"}, {"name": "XpReady", "clip": "XpReady"}],
  "defaultState": "XpIdle"
})";

engine::Text& Label(engine::GameObject& parent, const char* name, float size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    // Fills the whole parent at first; callers that need room for an icon set a narrower stretch
    // afterwards.
    Rect(object).SetStretch();
    engine::Text& text = object.AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.horizontalOverflow = engine::Text::HorizontalWrap::Overflow;
    text.bold = true;
    UISkin::Title(text);
    // Set after the skin's title style, so this colour holds whatever the skin chose.
    text.color = kLabel;
    // The text lies over a plate or button and must not catch the tap meant for it.
    text.raycastTarget = false;
    // A big amount (five digits and more) is set smaller rather than run out of its plate.
    object.AddComponent<engine::TextBestFit>().minFontSize = 12.0f;
    return text;
}

/// One counter: its own canvas (lifted above popups when highlighted), a
/// coloured plate, an icon on its left and the number.
engine::GameObject& Element(engine::GameObject& bar, const char* name, int slot, engine::Color colour) {
    engine::GameObject& object = engine::GameObject::Create(name, &bar);
    engine::RectTransform& rect = Rect(object);
    rect.SetPointAnchors({0.0f, 0.5f}, {kElementWidth, kElementHeight});
    // Measured from the bar's left edge to the counter's centre, in steps of 106 (width 100 and
    // gap 6): slot 0 sits at 56, slot 1 at 162 and slot 4 at 480, which puts the last right edge
    // at 530.
    rect.SetAnchoredPosition({kGap + kElementWidth * 0.5f + slot * (kElementWidth + kGap), 0.0f});
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    // Needed for the highlight: with sorting of its own, one counter can be lifted over a popup
    // while the rest of the bar stays below.
    canvas.overrideSorting = true;
    canvas.sortingOrder = TopBarTemplate::kSortingOrder;
    // TopBar::ApplyInput finds this receiver by searching the bar's children, so it needs no
    // handle.
    object.AddComponent<engine::GraphicRaycaster>();
    engine::Image& plate = object.AddComponent<engine::Image>();
    plate.color = colour;
    UISkin::Plate(plate);
    return object;
}

void Icon(engine::GameObject& element, const std::string& sprite) {
    engine::GameObject& icon = engine::GameObject::Create("Icon", &element);
    engine::RectTransform& rect = Rect(icon);
    rect.SetPointAnchors({0.0f, 0.5f}, {32.0f, 32.0f});
    // The icon is 32 wide around 22, so it covers 6 to 38 from the left edge; the amount labels
    // are set in with this in mind.
    rect.SetAnchoredPosition({22.0f, 0.0f});
    engine::Image& image = icon.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get(sprite));
    image.raycastTarget = false;
}

AddButton& Plus(engine::GameObject& element, UNLOCK_TYPE unlock) {
    engine::GameObject& object = engine::GameObject::Create("Plus", &element);
    engine::RectTransform& rect = Rect(object);
    rect.SetPointAnchors({1.0f, 0.0f}, {26.0f, 26.0f});
    // The badge is 26 wide and its centre is 4 inside the lower right corner, so it sticks out 9
    // past the plate on both sides.
    rect.SetAnchoredPosition({-4.0f, 4.0f});
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = engine::Color(0.30f, 0.80f, 0.30f, 1.0f);
    UISkin::Badge(image);
    engine::Button& button = object.AddComponent<engine::Button>();
    Label(object, "Label", 20.0f).SetText("+");
    AddButton& plus = object.AddComponent<AddButton>();
    // AddButton needs both values: the button to switch its pressable state, and the kind to look
    // up the level from which it may show.
    plus._button = &button;
    plus._unlockType = unlock;
    return plus;
}

CurrencyBar& Currency(engine::GameObject& bar, const char* name, int slot, engine::Color colour,
                      const char* rewardId) {
    engine::GameObject& object = Element(bar, name, slot, colour);
    // The reward id serves twice: as the name of the sprite here, and below as the id whose amount
    // the counter reads and follows.
    Icon(object, rewardId);
    CurrencyBar& counter = object.AddComponent<CurrencyBar>();
    counter.id = ComponentId(rewardId);
    counter.canvas = object.GetComponent<engine::Canvas>();
    // Right of the icon with a gap, so four digits never touch it.
    engine::Text& amount = Label(object, "Amount", 22.0f);
    // The icon ends at 38, so starting at 42 leaves a gap of 4; with 6 kept free on the right, 52
    // of the 100 units remain for the digits before the best fit has to shrink them.
    Rect(amount.gameObject()).SetStretch({42.0f, 0.0f}, {-6.0f, 0.0f});
    amount.SetText("0");
    counter._amountText = &amount;
    return counter;
}

XpBar& Experience(engine::GameObject& bar, int slot) {
    engine::GameObject& object = Element(bar, "Xp", slot, engine::Color(0.25f, 0.45f, 0.85f, 1.0f));
    XpBar& counter = object.AddComponent<XpBar>();
    counter.id = ComponentId(CurrencyConstants::XP_LEVEL);
    counter.canvas = object.GetComponent<engine::Canvas>();
    counter.button = &object.AddComponent<engine::Button>();

    // The names Ring and Ready are the paths used by the clips in kXpController; renaming an
    // object here without changing the clips would leave their tracks with no target.
    engine::GameObject& ring = engine::GameObject::Create("Ring", &object);
    engine::RectTransform& ringRect = Rect(ring);
    ringRect.SetPointAnchors({0.0f, 0.5f}, {44.0f, 44.0f});
    ringRect.SetAnchoredPosition({28.0f, 0.0f});
    engine::Image& fill = ring.AddComponent<engine::Image>();
    // Drawn as a sector that grows around the circle from the top, with its share set through the
    // CircularFillBar below.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Radial360;
    fill.fillOrigin = engine::Image::Origin360Top;
    fill.color = engine::Color(0.55f, 0.95f, 0.45f, 1.0f);
    fill.raycastTarget = false;
    // Without this artwork the image keeps no sprite.
    if (engine::SpriteLibrary::HasArtwork("UI/Ring")) fill.SetSprite(engine::SpriteLibrary::Get("UI/Ring"));
    Icon(ring, CurrencyConstants::XP_LEVEL);
    // Icon places its picture for a counter's left edge; inside the ring it is moved to the centre
    // and reduced from 32 to 28, which leaves 8 of the 44-wide ring visible on either side.
    if (engine::GameObject* star = ring.Find("Icon")) {
        Rect(*star).SetPointAnchors({0.5f, 0.5f}, {28.0f, 28.0f});
        Rect(*star).SetAnchoredPosition({0.0f, 0.0f});
    }
    CircularFillBar& fillBar = ring.AddComponent<CircularFillBar>();
    fillBar.fillImage = &fill;
    counter.xpFillImage = &fillBar;

    engine::Text& level = Label(object, "Level", 24.0f);
    // The ring is 44 wide around 28 and so ends at 50, where the level number begins; the number
    // has the right half of the plate to itself.
    Rect(level.gameObject()).SetStretch({50.0f, 0.0f}, {0.0f, 0.0f});
    level.SetText("1");
    counter.levelText = &level;

    // Shown, with the ring pulsing, while the points for the next level are complete.
    engine::GameObject& ready = engine::GameObject::Create("Ready", &object);
    // Starts hidden, in line with the default state XpIdle, whose clip holds Ready inactive; the
    // XpReady clip turns it on.
    ready.SetActive(false);
    engine::RectTransform& readyRect = Rect(ready);
    readyRect.SetPointAnchors({0.5f, 0.0f}, {kElementWidth - 8.0f, 22.0f});
    readyRect.SetAnchoredPosition({0.0f, 2.0f});
    engine::Image& pill = ready.AddComponent<engine::Image>();
    pill.color = engine::Color(0.98f, 0.62f, 0.18f, 1.0f);
    pill.raycastTarget = false;
    UISkin::Plate(pill);
    Label(ready, "Text", 15.0f).SetText(XpBar::kReadyText);
    // Placed on the counter's own object, because the clip paths name its direct children.
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kXpController, "TopBarXp");
    counter.animator = &animator;
    // These two must match state names in kXpController, where XpReady is the pulsing state and
    // XpIdle the resting one.
    counter.animationID = "XpReady";
    counter.resetAnimationID = "XpIdle";
    return counter;
}

/// The energy counter: the amount, the refill countdown under it while energy
/// is below the maximum, and the plus button that opens the energy purchase.
/// In the same place, hidden, the infinite-energy element that replaces it
/// while an unlimited window runs.
EnergyBar& Energy(engine::GameObject& root, TopBar& bar, int slot) {
    const engine::Color colour(0.30f, 0.65f, 0.35f, 1.0f);
    engine::GameObject& object = Element(root, "Energy", slot, colour);
    Icon(object, CurrencyConstants::ENERGY);
    EnergyBar& energy = object.AddComponent<EnergyBar>();
    energy.id = ComponentId(CurrencyConstants::ENERGY);
    energy.rewardId = CurrencyConstants::ENERGY;
    energy.canvas = object.GetComponent<engine::Canvas>();
    engine::Text& amount = Label(object, "Amount", 24.0f);
    Rect(amount.gameObject()).SetStretch({34.0f, 0.0f}, {0.0f, 0.0f});
    amount.SetText("0");
    energy._amountText = &amount;

    engine::GameObject& timer = engine::GameObject::Create("Timer", &object);
    engine::RectTransform& timerRect = Rect(timer);
    timerRect.SetPointAnchors({0.5f, 0.0f}, {kElementWidth, 22.0f});
    // Centred 10 below the plate's lower edge and 22 high, so the countdown hangs under the
    // counter and overlaps the plate by just 1.
    timerRect.SetAnchoredPosition({0.0f, -10.0f});
    engine::Image& timerPlate = timer.AddComponent<engine::Image>();
    timerPlate.color = engine::Color(0.10f, 0.30f, 0.15f, 0.95f);
    timerPlate.raycastTarget = false;
    energy.timerText = &Label(timer, "Text", 16.0f);
    energy.timerObject = &timer;
    timer.SetActive(false);

    AddButton& plus = Plus(object, UNLOCK_TYPE::ENERGY_VIEW);
    // The counter gets the plain button, while the bar keeps the AddButton around it, since TopBar
    // applies levels and show requests to that one directly.
    energy.addButton = plus._button;
    bar.energyAddButton = &plus;

    // Takes the same slot as the energy counter, so swapping the two shifts nothing else in the
    // bar.
    engine::GameObject& infinite = Element(root, "InfiniteEnergy", slot, colour);
    Icon(infinite, CurrencyConstants::ENERGY);
    InfiniteEnergyView& window = infinite.AddComponent<InfiniteEnergyView>();
    window.id = ComponentId(CurrencyConstants::ENERGY);
    window.canvas = infinite.GetComponent<engine::Canvas>();
    engine::Text& countdown = Label(infinite, "Timer", 14.0f);  // "09m : 58s" fits beside the icon
    Rect(countdown.gameObject()).SetStretch({34.0f, 0.0f}, {0.0f, 0.0f});
    window.timerText = &countdown;
    window._normalEnergyView = &object;
    infinite.SetActive(false);
    bar.infiniteEnergyView = &window;
    return energy;
}

void Build(engine::GameObject& root) {
    engine::RectTransform& rect = Rect(root);
    // Both anchors lie on the parent's top edge and the pivot is at the top, so the strip spans
    // the full width, with a width delta of 0, and its height reaches downwards.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, TopBarTemplate::kHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = TopBarTemplate::kSortingOrder;
    root.AddComponent<engine::CanvasScaler>();
    engine::GraphicRaycaster& input = root.AddComponent<engine::GraphicRaycaster>();
    engine::Image& plate = root.AddComponent<engine::Image>();
    plate.color = kPanel;
    // The background itself catches no taps; the counters have their own plates and receivers.
    plate.raycastTarget = false;

    TopBar& bar = root.AddComponent<TopBar>();
    bar.canvas = &canvas;
    bar.graphicRaycaster = &input;
    bar.xpBar = &Experience(root, 0);

    // The bar is passed in as well, because this call also sets its handles to the energy plus
    // button and the infinite-energy view; the TopBar component must therefore exist already.
    bar.energyBar = &Energy(root, bar, 1);

    // Coins get no plus button: addButton stays empty, so CurrencyBar::Init binds no click for
    // them.
    bar.coinBar =
        &Currency(root, "Coin", 2, engine::Color(0.85f, 0.65f, 0.15f, 1.0f), CurrencyConstants::COIN);
    CurrencyBar& gems =
        Currency(root, "Gem", 3, engine::Color(0.55f, 0.30f, 0.80f, 1.0f), CurrencyConstants::GEM);
    gems.addButton = &Plus(gems.gameObject(), UNLOCK_TYPE::SHOP);
    bar.gemBar = &gems;
    CurrencyBar& notes =
        Currency(root, "Note", 4, engine::Color(0.85f, 0.35f, 0.50f, 1.0f), CurrencyConstants::NOTE);
    // Another unlock kind than the one for gems, so the two plus buttons take their unlock levels
    // from separate entries.
    notes.addButton = &Plus(notes.gameObject(), UNLOCK_TYPE::SHOP_META);
    bar.noteBar = &notes;
}

}  // namespace

engine::Template TopBarTemplate::Make() {
    // Build is handed over here, not run; it does its work on the root object it is given.
    return engine::Template{kName, Build};
}

}  // namespace game
