/*
 * Keeps the side strip's widget in step with the event. UpdateView takes the milestone after the
 * last claimed one and derives the reward icons, the bar, the count and the Go mark from it.
 * ShowView runs that first, then starts the countdown and brings the widget in; when the countdown
 * ends, the popup is opened and the widget hidden. Event and popup are fetched through
 * BalloonRiseHandler at each use and may be absent. Template builds the widget hidden and fills
 * the handles that these methods test before use.
 */
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseProgressView.h"

#include <string>

#include "engine/math/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void BalloonRiseProgressView::UpdateView() {
    BalloonRiseHandler* event = BalloonRiseHandler::Instance();
    if (event == nullptr || event->balloonRiseSO == nullptr) return;
    // Levels count from 1, so a last claimed level of 0 gives the first milestone. Once the final
    // one is claimed the lookup returns null, and the widget is left exactly as it last looked.
    const MileStoneData* next =
        event->balloonRiseSO->GetMileStoneDataByMileStoneId(event->LastClaimedMilestoneID() + 1);
    if (next == nullptr) return;
    const std::vector<RewardData> rewards = next->RewardDataList();
    for (std::size_t i = 0; i < rewardViews.size(); ++i) {
        RewardItemView* view = rewardViews[i].Get();
        if (view == nullptr) continue;
        // Rewards and views are paired by position. Surplus views are hidden, and surplus rewards
        // are not shown: with the template's single view, a milestone paying three shows only the
        // first.
        if (i < rewards.size()) {
            view->SetReward(rewards[i], true);
        } else {
            view->gameObject().SetActive(false);
        }
    }
    // Points still waiting to be added count as well, so the bar and the Go mark can run ahead of
    // ProgressPoint alone.
    const int sum = event->ProgressPoint() + event->RemainingPointToAdd();
    const int value = next->milestoneValue;
    // Milestone values are totals over the run, so the bar does not restart after a claim: with
    // milestones at 10 and 30, a sum of 15 shows half full and 15/30. Beyond the goal the bar
    // stops at full while the text goes on, as in 35/30. A value of 0 or less counts as full and
    // avoids the division.
    if (engine::Image* fill = _progressFillBar.Get())
        fill->SetFillAmount(
            value > 0 ? engine::Clamp(static_cast<float>(sum) / static_cast<float>(value), 0.0f, 1.0f)
                      : 1.0f);
    if (engine::Text* text = _progressText.Get())
        text->SetText(std::to_string(sum) + "/" + std::to_string(value));
    engine::GameObject* go = _goButton.Get();
    engine::GameObject* glow = _glowImageGO.Get();
    const bool reached = sum >= value;
    if (!reached) {
        if (go != nullptr) go->SetActive(false);
        if (glow != nullptr) glow->SetActive(false);
        return;
    }
    // The Go mark's own active flag records that the milestone was already announced, so repeated
    // updates leave both mark and glow alone until the sum falls short of a later milestone.
    if (go != nullptr && go->activeSelf()) return;
    if (go != nullptr) go->SetActive(true);
    if (glow != nullptr) glow->SetActive(true);
}

void BalloonRiseProgressView::SetRemainingTimer(engine::DateTime end, std::function<void()> endAction) {
    // Without a clock the end action is dropped and will not run, so the widget would then not
    // hide itself at the event's end.
    if (RemainingTimerClock* clock = _remainingTimerClock.Get()) clock->StartTimer(end, std::move(endAction));
}

void BalloonRiseProgressView::ShowView() {
    UpdateView();
    BalloonRiseHandler* event = BalloonRiseHandler::Instance();
    if (event != nullptr) {
        engine::Weak<BalloonRiseProgressView> weak(this);
        // The end action may fire after this widget is gone. The popup is therefore opened
        // independently of it, with its end state set before it is shown, and only the hiding goes
        // through the weak handle.
        SetRemainingTimer(event->EventEndTime, [weak] {
            if (BalloonRisePopup* popup = BalloonRiseHandler::Popup()) {
                popup->ShowEventEndPopup();
                popup->ShowView();
            }
            if (BalloonRiseProgressView* view = weak.Get()) view->HideView();
        });
    }
    // The layout element takes precedence because it animates the widget's place in the strip; the
    // plain object switch serves a widget that has none. HideView must make the same choice, or it
    // would undo the wrong switch.
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(true);
    } else {
        gameObject().SetActive(true);
    }
}

void BalloonRiseProgressView::HideView() {
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(false);
    } else {
        gameObject().SetActive(false);
    }
}

void BalloonRiseProgressView::OnProgressBarClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (BalloonRisePopup* popup = BalloonRiseHandler::Popup()) popup->ShowView();
}

BalloonRiseProgressView& BalloonRiseProgressView::Template(engine::RectTransform& sideStrip) {
    engine::GameObject& root = engine::GameObject::Create("BalloonRiseProgressView", &sideStrip.gameObject());
    // Switched off before any component is added, so the half-built widget does not appear in the
    // strip; ShowView brings it in later.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({76.0f, 118.0f});
    BalloonRiseProgressView& view = root.AddComponent<BalloonRiseProgressView>();
    engine::Weak<BalloonRiseProgressView> weak(&view);
    // The anchors overshoot the widget by about 6 units at the sides and 7 at top and bottom, so
    // the glow shows as a rim around the button.
    engine::GameObject& glow =
        PopupBuilder::Decoration(root, "Glow", {-0.08f, -0.06f}, {1.08f, 1.06f}, {1.0f, 0.55f, 0.65f, 0.5f});
    view._glowImageGO = &glow;
    engine::Button& button =
        PopupBuilder::LabelledButton(root, "ProgressButton", "", {0.0f, 0.0f}, {74.0f, 116.0f},
                                     engine::Color(0.99f, 0.86f, 0.90f, 1.0f), [weak] {
                                         if (BalloonRiseProgressView* target = weak.Get())
                                             target->OnProgressBarClick();
                                     });
    engine::GameObject& face = button.gameObject();
    engine::GameObject& icon = engine::GameObject::Create("Icon", &face);
    engine::RectTransform& iconRect = icon.AddComponent<engine::RectTransform>();
    iconRect.SetSizeDelta({44.0f, 44.0f});
    iconRect.SetAnchoredPosition({0.0f, 30.0f});
    engine::Image& picture = icon.AddComponent<engine::Image>();
    picture.SetSprite(engine::SpriteLibrary::Get("Items/L1_Balloon"));
    picture.preserveAspect = true;
    // The icon lies on the button's face and must not catch the tap meant for it.
    picture.raycastTarget = false;
    RewardTargetLocation& target = icon.AddComponent<RewardTargetLocation>();
    target.id = ComponentId("BalloonRise");
    view.rewardTargetLocation = &target;
    // The next milestone's first reward, small, beside the balloon.
    view.rewardViews.emplace_back(&RewardItemView::Icon(face, "Reward", {30.0f, 30.0f}, {24.0f, 44.0f}));
    // The bar and its count.
    engine::GameObject& track = PopupBuilder::Decoration(face, "Track", {0.08f, 0.34f}, {0.92f, 0.46f},
                                                         engine::Color(0.85f, 0.78f, 0.72f, 1.0f));
    track.SetActive(true);
    engine::GameObject& fill = PopupBuilder::Decoration(track, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                        engine::Color(0.93f, 0.36f, 0.50f, 1.0f));
    fill.SetActive(true);
    if (engine::Image* bar = fill.GetComponent<engine::Image>()) {
        bar->type = engine::Image::Type::Filled;
        bar->fillMethod = engine::Image::FillMethod::Horizontal;
        bar->SetFillAmount(0.0f);
        view._progressFillBar = bar;
    }
    engine::Text& count = PopupBuilder::Label(face, "Progress", "0/0", {0.0f, -4.0f}, {74.0f, 24.0f}, 16.0f);
    count.raycastTarget = false;
    view._progressText = &count;
    view._remainingTimerClock =
        &PopupBuilder::Countdown(face, "Timer", {0.0f, -30.0f}, {74.0f, 22.0f}, 13.0f);
    // Despite its name this is a mark without a click handler of its own; opening the popup is the
    // job of the button it sits on.
    engine::GameObject& go = PopupBuilder::Decoration(face, "GoButton", {0.55f, 0.78f}, {1.05f, 1.05f},
                                                      engine::Color(0.36f, 0.66f, 0.42f, 1.0f));
    PopupBuilder::AnchoredLabel(go, "Label", "Go", {0.0f, 0.0f}, {1.0f, 1.0f}, 15.0f, engine::Color::White());
    view._goButton = &go;
    view.layoutElement = &root.AddComponent<CoreLayoutElement>();
    return view;
}

}  // namespace game
