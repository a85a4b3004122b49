/*
 * Keeps a popup's progress bar in step with the scenario downloader and closes the popup when a
 * download completes. Start launches a coroutine that waits for the LumaroManager and then
 * subscribes to progress and completion; OnDestroy takes both listeners off again. Each progress
 * event goes straight to the bar's Fill, and a completion hides the view only if it is open. The
 * static builders make the popup and a bar that other views can use too.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/DownloadProgressView.h"

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

void DownloadProgressView::OnOpenResponseReceived() {
    BaseView::ShowView();
}

void DownloadProgressView::SetDownloadProgress(float progress) {
    if (UIPerfectFill* bar = _downloadProgressBar.Get()) bar->Fill(progress);
}

// Both conditions must hold before HideView runs: the view is on the stack and its object is
// active. A download that completes while the popup is closed, or when no stack exists, changes
// nothing here.
void DownloadProgressView::OnDownloadComplete() {
    StackHandler* stack = StackHandler::Instance();
    if (stack != nullptr && stack->IsInStack(*this) && IsActive()) HideView();
}

void DownloadProgressView::Start() {
    StartCoroutine(RegisterWhenReady());
}

// Without a downloader the coroutine ends with no listener set, and the bar keeps the zero that
// Bar gave it. The listeners reach the view through a weak reference, so a progress event after
// its destruction is dropped.
engine::Routine DownloadProgressView::RegisterWhenReady() {
    engine::WaitUntil ready([] { return LumaroManager::Instance() != nullptr; });
    co_await ready;
    game::ScenarioDownloader* downloader = LumaroManager::Instance()->ScenarioDownloader();
    if (downloader == nullptr) co_return;
    engine::Weak<DownloadProgressView> weak(this);
    onProgress_ = std::make_shared<std::function<void(float)>>([weak](float progress) {
        if (DownloadProgressView* view = weak.Get()) view->SetDownloadProgress(progress);
    });
    onCompleted_ = std::make_shared<std::function<void(const ScenarioDownloader::Entry&)>>(
        [weak](const ScenarioDownloader::Entry&) {
            if (DownloadProgressView* view = weak.Get()) view->OnDownloadComplete();
        });
    downloader->AddDownloadListener(onProgress_);
    downloader->AddDownloadCompletedListener(onCompleted_);
    // Opened in the middle of a download: the bar starts where it stands.
    if (downloader->currentActiveDownload != nullptr)
        SetDownloadProgress(downloader->ScenarioDownloadPercentComplete);
}

void DownloadProgressView::OnDestroy() {
    LumaroManager* manager = LumaroManager::Instance();
    game::ScenarioDownloader* downloader = manager == nullptr ? nullptr : manager->ScenarioDownloader();
    if (downloader == nullptr) return;
    // Removal passes the very pointer that was added, which is why the listeners are kept as
    // members. They are null if the wait for the manager never finished.
    if (onProgress_ != nullptr) downloader->RemoveDownloadListener(onProgress_);
    if (onCompleted_ != nullptr) downloader->RemoveDownloadCompletedListener(onCompleted_);
}

UIPerfectFill& DownloadProgressView::Bar(engine::GameObject& parent, engine::Vector2 position,
                                         engine::Vector2 size) {
    engine::GameObject& track = engine::GameObject::Create("ProgressBar", &parent);
    engine::RectTransform& rect = track.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    engine::Image& back = track.AddComponent<engine::Image>();
    back.color = engine::Color(0.45f, 0.36f, 0.28f, 1.0f);
    back.raycastTarget = false;
    engine::GameObject& fillObject =
        PopupBuilder::AnchoredPanel(track, "Fill", {0, 0}, {1, 1}, engine::Color(0.97f, 0.76f, 0.25f, 1.0f));
    // Neither the track nor the fill takes taps, so the bar does not block what lies beneath it.
    fillObject.GetComponent<engine::Image>()->raycastTarget = false;
    UIPerfectFill& fill = fillObject.AddComponent<UIPerfectFill>();
    fill._rectTransform = fillObject.GetComponent<engine::RectTransform>();
    // The full width comes from the track's size, since the fill is stretched over the whole
    // track. Transform and width are both set before the first Fill, which empties the bar.
    fill.totalWidth = size.x;
    fill.Fill(0.0f);
    return fill;
}

DownloadProgressView& DownloadProgressView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("DownloadProgressView", canvas);
    DownloadProgressView& view = root.AddComponent<DownloadProgressView>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 220.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 55.0f}, {400.0f, 50.0f}, 32.0f).bold = true;
    view._downloadProgressBar = &Bar(panel, {0.0f, -20.0f}, {360.0f, 28.0f});
    PopupBuilder::FittedLabel(panel, "Hint", "It closes by itself when the episode is in.", {0.0f, -70.0f},
                              {400.0f, 30.0f}, 20.0f);
    return view;
}

}  // namespace game
