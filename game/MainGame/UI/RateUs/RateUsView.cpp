/*
 * Runs the rate-us popup from request to answer. SetView stores the close callback and queues the
 * view; when the queue responds, the showing is reported and the panel appears. Both answers hide
 * the popup, tell RateUsManager to save the answer, report it and open an outside address. Closing
 * without an answer skips the manager, so a later level can ask again.
 */
#include "game/MainGame/UI/RateUs/RateUsView.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Analytics/UIAnalytics.h"
#include "game/MainGame/Constants/Constants.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/RateUs/RateUsManager.h"

namespace game {
namespace {

// A missing sound handler is no error: the click just makes no sound.
void ClickSound() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace

void RateUsView::SetView(std::function<void()> onHideComplete) {
    // Registered before queueing, so the callback is in place even if the queue opens the popup
    // straight away.
    RegisterOnHideComplete(std::move(onHideComplete));
    ShowViewInQueue();
}

void RateUsView::OnOpenResponseReceived() {
    // Reported here and not in SetView, so a request still waiting in the queue is not counted as
    // shown.
    UIAnalytics::RateUsShown();
    ShowView();
}

void RateUsView::OnFiveStarButtonClick() {
    HideView();
    ClickSound();
    // The answer is saved before the store opens, so it is already kept when the player leaves the
    // game. Without a manager the store still opens, but the question stays unanswered.
    if (RateUsManager* manager = RateUsManager::Instance())
        manager->FiveStarClicked();
    else
        engine::Log::Warning("[RateUs] answered with no rate-us manager: the answer is not kept");
    UIAnalytics::RateUsFiveStar();
    engine::Application::OpenURL(Constants::STORE_URL());
}

void RateUsView::OnComplainbuttonClick() {
    HideView();
    ClickSound();
    if (RateUsManager* manager = RateUsManager::Instance())
        manager->OnRateUsInteractionComplete();
    else
        engine::Log::Warning("[RateUs] answered with no rate-us manager: the answer is not kept");
    UIAnalytics::RateUsComplain();
    engine::Application::OpenURL("mailto:" + Constants::GAME_EMAIL_ADDRESS());
}

void RateUsView::OnCloseButtonClick() {
    ClickSound();
    HideView();
}

RateUsView& RateUsView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("RateUsView", canvas);
    RateUsView& view = root.AddComponent<RateUsView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<RateUsView> weak(&view);
    // Turns a click method into a button callback. Each callback holds its own copy of the weak
    // link and calls the method only while the view exists.
    auto on = [weak](void (RateUsView::*click)()) {
        return [weak, click] {
            if (RateUsView* target = weak.Get()) (target->*click)();
        };
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 440.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 160.0f}, {420.0f, 60.0f}, 36.0f).bold = true;
    PopupBuilder::Label(panel, "Info", "Tell us how we are doing.", {0.0f, 95.0f}, {420.0f, 50.0f}, 26.0f);
    // The three buttons cover y from 45 to -25, -45 to -115 and -140 to -200, which leaves 20
    // above the panel's lower edge at -220.
    PopupBuilder::LabelledButton(panel, "FiveStarButton", "5 Stars", {0.0f, 10.0f}, {320.0f, 70.0f},
                                 PopupBuilder::kButtonColour, on(&RateUsView::OnFiveStarButtonClick));
    PopupBuilder::LabelledButton(panel, "ComplainButton", "Send Feedback", {0.0f, -80.0f}, {320.0f, 70.0f},
                                 PopupBuilder::kQuietButtonColour, on(&RateUsView::OnComplainbuttonClick));
    PopupBuilder::LabelledButton(panel, "CloseButton", "Not Now", {0.0f, -170.0f}, {320.0f, 60.0f},
                                 PopupBuilder::kQuietButtonColour, on(&RateUsView::OnCloseButtonClick));
    return view;
}

}  // namespace game
