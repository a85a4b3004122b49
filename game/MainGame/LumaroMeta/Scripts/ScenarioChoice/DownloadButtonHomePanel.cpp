/*
 * Shows a home button while a scenario downloads and animates its arrow for as long as the object
 * is enabled. Start launches a coroutine that waits for the LumaroManager, subscribes two
 * listeners to its downloader and then hides the object unless a download already runs. From there
 * the begin and completed events switch the object on and off, and that switching starts and stops
 * the arrow through OnEnable and OnDisable. A click opens the same DownloadProgressView that a
 * beginning download puts in the queue.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/DownloadButtonHomePanel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/DownloadProgressView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void DownloadButtonHomePanel::Start() {
    StartCoroutine(RegisterWhenReady());
}

// Both listeners are added before the object is hidden, because the begin event is what shows it
// again. They hold the panel weakly, so an event that arrives after the panel is gone finds null
// and does nothing. Without a downloader the button simply hides.
engine::Routine DownloadButtonHomePanel::RegisterWhenReady() {
    engine::WaitUntil ready([] { return LumaroManager::Instance() != nullptr; });
    co_await ready;
    if (game::ScenarioDownloader* downloader = LumaroManager::Instance()->ScenarioDownloader()) {
        engine::Weak<DownloadButtonHomePanel> weak(this);
        onBegin_ = std::make_shared<std::function<void(const ScenarioDownloader::Entry&)>>(
            [weak](const ScenarioDownloader::Entry&) {
                if (DownloadButtonHomePanel* button = weak.Get()) button->OnDownloadBegin();
            });
        onCompleted_ = std::make_shared<std::function<void(const ScenarioDownloader::Entry&)>>(
            [weak](const ScenarioDownloader::Entry&) {
                if (DownloadButtonHomePanel* button = weak.Get()) button->OnDownloadCompete();
            });
        downloader->AddDownloadBeginListener(onBegin_);
        downloader->AddDownloadCompletedListener(onCompleted_);
        // A download the start began before the home was up still shows here until it completes.
        if (downloader->currentActiveDownload != nullptr) co_return;
    }
    gameObject().SetActive(false);
}

void DownloadButtonHomePanel::OnDownloadBegin() {
    gameObject().SetActive(true);
    if (DownloadProgressView* progress = GameplayUIManager::GetView<DownloadProgressView>())
        progress->ShowViewInQueue();
}

void DownloadButtonHomePanel::OnDownloadCompete() {
    gameObject().SetActive(false);
}

// Skips the queue that OnDownloadBegin uses. A popup already open is left alone, so repeated taps
// do not show it twice.
void DownloadButtonHomePanel::OnClick() {
    if (DownloadProgressView* progress = GameplayUIManager::GetView<DownloadProgressView>();
        progress != nullptr && !progress->IsActive())
        progress->ShowView();
}

void DownloadButtonHomePanel::OnEnable() {
    // Keeps a single animation alive: two would write the same image's origin and fill amount
    // against each other.
    if (!fillRoutine.Running()) fillRoutine = StartCoroutine(AnimateArrow());
}

void DownloadButtonHomePanel::OnDisable() {
    fillRoutine.Stop();
    // With the handle cleared, the next OnEnable starts AnimateArrow from its first step, whatever
    // fill the stop left behind.
    fillRoutine = {};
    if (engine::GameObject* arrow = arrowSprite.Get()) arrow->SetActive(true);
}

// The manager or its downloader may already be gone, and then there is nothing to unsubscribe
// from. The listeners are null when the panel dies before RegisterWhenReady got past its wait.
void DownloadButtonHomePanel::OnDestroy() {
    LumaroManager* manager = LumaroManager::Instance();
    game::ScenarioDownloader* downloader = manager == nullptr ? nullptr : manager->ScenarioDownloader();
    if (downloader == nullptr) return;
    if (onBegin_ != nullptr) downloader->RemoveDownloadBeginListener(onBegin_);
    if (onCompleted_ != nullptr) downloader->RemoveDownloadCompletedListener(onCompleted_);
}

// Never ends by itself; OnDisable stops it. The origin is swapped only when the column is wholly
// full or wholly empty, so the swap itself does not show. With the default times one round is two
// fills and two rests of 0.2 seconds, about 0.8 seconds.
engine::Routine DownloadButtonHomePanel::AnimateArrow() {
    while (true) {
        if (engine::Image* arrow = arrowImage.Get()) arrow->fillOrigin = 0;
        co_await ChangeFill(1.0f, 0.0f);
        if (engine::Image* arrow = arrowImage.Get()) arrow->fillOrigin = 1;
        co_await ChangeFill(0.0f, 1.0f);
    }
}

engine::Routine DownloadButtonHomePanel::ChangeFill(float start, float end) {
    for (float elapsed = 0.0f; elapsed < fillAnimationDuration; elapsed += engine::Time::DeltaTime()) {
        const float t = std::clamp(start + (end - start) * elapsed / fillAnimationDuration, 0.0f, 1.0f);
        if (engine::Image* arrow = arrowImage.Get()) arrow->SetFillAmount(t);
        co_await engine::NextFrame();
    }
    // The last frame of the loop falls short of the duration, so the exact end value is set here.
    if (engine::Image* arrow = arrowImage.Get()) arrow->SetFillAmount(end);
    engine::WaitSeconds rest(fillAnimationWait);
    co_await rest;
}

DownloadButtonHomePanel& DownloadButtonHomePanel::Template(engine::GameObject& home,
                                                           engine::Vector2 position) {
    engine::Button& button = PopupBuilder::LabelledButton(
        home, "DownloadButton", "", position, {84.0f, 84.0f}, engine::Color(0.40f, 0.55f, 0.85f, 1.0f), {});
    DownloadButtonHomePanel& panel = button.gameObject().AddComponent<DownloadButtonHomePanel>();
    engine::Weak<DownloadButtonHomePanel> weak(&panel);
    button.onClick.AddListener(&panel, [weak] {
        if (DownloadButtonHomePanel* target = weak.Get()) target->OnClick();
    });
    // The arrow: a column that empties and fills over a down arrow's head.
    engine::GameObject& arrow = engine::GameObject::Create("Arrow", &button.gameObject());
    engine::RectTransform& rect = arrow.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({12.0f, 34.0f});
    rect.SetAnchoredPosition({0.0f, 10.0f});
    engine::Image& image = arrow.AddComponent<engine::Image>();
    image.color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Vertical;
    image.raycastTarget = false;
    engine::Text& head = PopupBuilder::Label(button.gameObject(), "ArrowHead", "\u25BC", {0.0f, -16.0f},
                                             {60.0f, 30.0f}, 26.0f);
    head.color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // The head is the part OnDisable switches on; the column is the part the fill animates.
    panel.arrowSprite = &head.gameObject();
    panel.arrowImage = &image;
    return panel;
}

}  // namespace game
