/*
 * Builds the race widget for the board's side strip and pushes the race state into its parts.
 * Template assembles the button, truck, badges, bar, count and clock once and stores weak
 * references to them. SetProgress and SetRemainingTimer write through those references, and a part
 * that is gone is skipped. The click action is kept apart from the button, so it can be registered
 * again without rebuilding the widget. ShowView and HideView must take the same route, through the
 * layout element when there is one.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventProgressCoreButton.h"

#include <string>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// The asset check admits at most four bots, so with the player the lowest place is 5. A rank above
// this count would show no badge.
constexpr int kBadges = 5;  // one per place a race of five can give

// At rest while the goal is ahead; a pulse once the goal is reached.
constexpr const char* kController = R"({
  "clips": [
    {"name": "Idle", "length": 1, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "keys": [[0, 1], [1, 1]]},
      {"path": "", "property": "LocalScaleY", "keys": [[0, 1], [1, 1]]}]},
    {"name": "Full", "length": 0.8, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.4, 1.08], [0.8, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.4, 1.08], [0.8, 1]]}]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Full", "clip": "Full"}],
  "defaultState": "Idle"
})";

}  // namespace

// Redraws the whole widget from its three arguments and keeps none of them, so calling it again
// with the same values is harmless. With score 80, goal 120 and rank 2 it plays the idle clip,
// shows the second badge and fills the bar to 80 of 120.
void FoodTruckEventProgressCoreButton::SetProgress(int score, int goal, int rank) {
    // Every badge is switched off first, because the previous rank is not remembered and two
    // badges would otherwise show after a change of place.
    for (const engine::Weak<engine::GameObject>& badge : rankSpriteList)
        if (engine::GameObject* object = badge.Get()) object->SetActive(false);
    // A score equal to the goal already counts as full: 119 of 120 idles, 120 of 120 pulses.
    if (engine::Animator* animator = _animator.Get())
        animator->Play(score < goal ? _defaultAnimationName : _fullAnimationName);
    // The range test must come before the index is formed: the handler gives -1 for a racer not in
    // the race, and the cast of rank - 1 would turn that into a huge index. Such a rank leaves all
    // badges hidden.
    if (rank >= 1 && rank <= static_cast<int>(rankSpriteList.size()))
        if (engine::GameObject* badge = rankSpriteList[static_cast<std::size_t>(rank - 1)].Get())
            badge->SetActive(true);
    if (FillBar* bar = _progressFillBar.Get()) bar->SetFillValue(_progressText.Get(), score, goal);
}

// The end action is handed to the clock and not kept here, so without a clock it is dropped and
// never runs.
void FoodTruckEventProgressCoreButton::SetRemainingTimer(engine::DateTime end,
                                                         std::function<void()> endAction) {
    if (RemainingTimerClock* clock = _remainingTimerClock.Get()) clock->StartTimer(end, std::move(endAction));
}

// The layout element is preferred because it manages the widget's place in the strip; without one
// the object is simply switched on.
void FoodTruckEventProgressCoreButton::ShowView() {
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(true);
    } else {
        gameObject().SetActive(true);
    }
}

void FoodTruckEventProgressCoreButton::HideView() {
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(false);
    } else {
        gameObject().SetActive(false);
    }
}

// The click sound plays even when no action is registered. The test is needed because calling an
// empty std::function throws.
void FoodTruckEventProgressCoreButton::OnProgressViewClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (_progressViewClickAction) _progressViewClickAction();
}

FoodTruckEventProgressCoreButton& FoodTruckEventProgressCoreButton::Template(
    engine::RectTransform& sideStrip) {
    engine::GameObject& root =
        engine::GameObject::Create("FoodTruckEventProgressCoreButton", &sideStrip.gameObject());
    // Switched off before any component is added, so the widget is built hidden and stays so until
    // ShowView.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({76.0f, 118.0f});
    FoodTruckEventProgressCoreButton& view = root.AddComponent<FoodTruckEventProgressCoreButton>();
    // The button's callback holds a weak reference, so a tap that arrives after the widget is
    // destroyed does nothing.
    engine::Weak<FoodTruckEventProgressCoreButton> weak(&view);
    engine::Button& button =
        PopupBuilder::LabelledButton(root, "ProgressButton", "", {0.0f, 0.0f}, {74.0f, 116.0f},
                                     engine::Color(1.0f, 0.90f, 0.74f, 1.0f), [weak] {
                                         if (FoodTruckEventProgressCoreButton* target = weak.Get())
                                             target->OnProgressViewClick();
                                     });
    engine::GameObject& face = button.gameObject();
    // The animator sits on the button's face, not on the root, so the pulse scales the truck,
    // badges and bar together and leaves the root's own scale alone.
    engine::Animator& animator = face.AddComponent<engine::Animator>();
    // The state names in this controller must match _defaultAnimationName and _fullAnimationName,
    // which SetProgress plays by name.
    animator.controller =
        engine::AnimatorController::FromJson(kController, "FoodTruckEventProgressCoreButton");
    view._animator = &animator;
    FoodTruckPopupParts::Truck(face, {0.0f, 30.0f}, 46.0f);
    // The rank badges, one shown at a time, at the truck's corner.
    for (int rank = 1; rank <= kBadges; ++rank) {
        // Badges are added in rising rank order, which is what lets SetProgress find rank 3 at
        // index 2. Changing the order of this loop would show wrong places.
        engine::Image& badge = PopupBuilder::Picture(face, "Rank" + std::to_string(rank), {24.0f, 46.0f},
                                                     {30.0f, 30.0f}, "UI/Badge");
        badge.preserveAspect = false;
        PopupBuilder::Label(badge.gameObject(), "Label", std::to_string(rank), {0.0f, 0.0f}, {28.0f, 24.0f},
                            16.0f)
            .raycastTarget = false;
        badge.gameObject().SetActive(false);
        view.rankSpriteList.emplace_back(&badge.gameObject());
    }
    // The bar (a slider that takes no input) and its count.
    engine::RectTransform& track = PopupBuilder::Area(face, "Track", {0.0f, 0.0f}, {62.0f, 12.0f});
    engine::Image& back = track.gameObject().AddComponent<engine::Image>();
    back.color = engine::Color(0.85f, 0.78f, 0.72f, 1.0f);
    // Pictures and texts on the face take no raycasts, so a tap on them reaches the button
    // beneath.
    back.raycastTarget = false;
    engine::GameObject& fill = PopupBuilder::Decoration(
        track.gameObject(), "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, engine::Color(0.95f, 0.55f, 0.20f, 1.0f));
    fill.SetActive(true);
    engine::Slider& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.interactable = false;
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    FillBar& bar = track.gameObject().AddComponent<FillBar>();
    bar._slider = &slider;
    view._progressFillBar = &bar;
    engine::Text& count = PopupBuilder::Label(face, "Progress", "0/0", {0.0f, -18.0f}, {74.0f, 24.0f}, 16.0f);
    count.raycastTarget = false;
    view._progressText = &count;
    view._remainingTimerClock =
        &PopupBuilder::Countdown(face, "Timer", {0.0f, -40.0f}, {74.0f, 22.0f}, 13.0f);
    // From here on ShowView and HideView go through this element instead of switching the root
    // themselves.
    view.layoutElement = &root.AddComponent<CoreLayoutElement>();
    return view;
}

}  // namespace game
