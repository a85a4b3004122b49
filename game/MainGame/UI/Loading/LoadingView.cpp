/*
 * Moves the start-up bar in two stages: the loader's handler stores a target in _fillValue, and
 * BarRoutine brings the bar towards it frame by frame. ShowView installs the handler and starts
 * two independent routines, one for the bar and one for the text. Once the bar reads full,
 * BarRoutine calls OnLoadingComplete, which hides the screen, starts the transition and sends the
 * first-start events around these steps.
 */
#include "game/MainGame/UI/Loading/LoadingView.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Analytics/DesignAnalyticsManager.h"
#include "game/MainGame/Analytics/FTUEAnalyticsHandler.h"
#include "game/MainGame/Managers/ManagerLoader.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {
namespace {

/// The first-start funnel: sent only until the first transition has completed.
void FirstStartEvent(const char* name) {
    // The flag is read at each call, so the events stop as soon as the transition's callback sets
    // it.
    if (!DesignAnalyticsManager::IsFTUEInitializationDone()) FTUEAnalyticsHandler::FTUEEvent(name);
}

}  // namespace

void LoadingView::Start() {
    if (!shown_) ShowView();
}

void LoadingView::ShowView() {
    if (shown_) return;
    // Set before the work below, so a second call neither installs another handler nor starts a
    // second pair of routines.
    shown_ = true;
    if (_fillBar.Get() == nullptr) throw engine::ContentError("LoadingView", "_fillBar", "is not set");
    if (ManagerLoader* loader = ManagerLoader::Instance()) {
        // The handler holds the view weakly: a report that arrives after the view is gone does
        // nothing.
        loader->SetLoadingProgressAction([weak = engine::Weak<LoadingView>(this)](float value) {
            if (LoadingView* view = weak.Get()) view->SetLoadingProgress(value);
        });
    } else {
        engine::Log::Warning("[Loading] no manager loader: the bar fills only to its floor");
    }
    StartCoroutine(BarRoutine());
    StartCoroutine(TextRoutine());
    if (engine::Text* tip = tipsText.Get()) tip->SetText(_tipsDataSO ? _tipsDataSO->GetRandomTips() : "");
    if (engine::Text* version = versionText.Get()) version->SetText(engine::Application::version());
}

void LoadingView::SetLoadingProgress(float value) {
    // std::clamp would let NaN through, and since a less-than test against NaN is false, the bar
    // would no longer follow the progress.
    if (std::isnan(value)) {
        engine::Log::Warning("[Loading] progress NaN ignored");
        return;
    }
    _fillValue = std::clamp(value, 0.0f, 1.0f);
}

engine::Routine LoadingView::BarRoutine() {
    float progress = 0.0f;
    if (UIPerfectFill* bar = _fillBar.Get()) bar->Fill(0.0f);
    for (;;) {
        UIPerfectFill* bar = _fillBar.Get();
        if (bar == nullptr) co_return;
        float shown = bar->FillValue();
        if (shown >= 1.0f) break;
        // The bar moves while it is below the progress or the floor and otherwise stands still; a
        // lower report does not pull it back. With the progress at 0.5, an empty bar runs for
        // about 2 game seconds at 0.25 per second, then waits for a larger value.
        if (shown < _fillValue || shown < _dummyFillValue) {
            progress += kFillPerSecond * static_cast<float>(engine::Time::DeltaTime());
            bar->Fill(std::clamp(progress, 0.0f, 1.0f));
        }
        co_await engine::NextFrame();
    }
    OnLoadingComplete();
}

engine::Routine LoadingView::TextRoutine() {
    std::string text = "Loading";
    if (engine::Text* label = loadingText.Get()) label->SetText(text);
    for (;;) {
        co_await engine::WaitSeconds(1.0);
        // The length serves as the counter: 7 characters grow to 8, 9 and 10, then return to 7, so
        // a cycle takes four seconds.
        text = text.size() >= std::string("Loading...").size() ? "Loading" : text + ".";
        if (engine::Text* label = loadingText.Get()) label->SetText(text);
    }
}

void LoadingView::OnLoadingComplete() {
    FirstStartEvent("Loading_complete");
    HideView();
    FirstStartEvent("Transition_start");
    TransitionView* transition = GlobalUIManager::GetView<TransitionView>();
    if (transition == nullptr) {
        engine::Log::Error("[Loading] no transition view: the loading screen closes on nothing");
        return;
    }
    transition->SetView(false, [] {
        // The event goes out before the flag is set: afterwards FirstStartEvent would drop it.
        FirstStartEvent("Transition_complete");
        DesignAnalyticsManager::SetFTUEInitializationDone(true);
    });
}

LoadingView& LoadingView::Template(engine::GameObject& canvas) {
    const engine::Color cream(0.98f, 0.95f, 0.88f, 1.0f);
    engine::GameObject& root =
        PopupBuilder::AnchoredPanel(canvas, "LoadingView", {0, 0}, {1, 1}, {0.33f, 0.62f, 0.47f, 1});
    LoadingView& loading = root.AddComponent<LoadingView>();
    PopupBuilder::AnchoredLabel(root, "Title", "Bloomvale", {0.05f, 0.62f}, {0.95f, 0.74f}, 64.0f, cream)
        .bold = true;
    PopupBuilder::AnchoredPanel(root, "BarBack", {0.1f, 0.2f}, {0.9f, 0.24f}, {0.18f, 0.36f, 0.27f, 1});
    engine::GameObject& barObject =
        PopupBuilder::AnchoredPanel(root, "Bar", {0.1f, 0.2f}, {0.9f, 0.24f}, {0.97f, 0.8f, 0.3f, 1});
    UIPerfectFill& bar = barObject.AddComponent<UIPerfectFill>();
    bar._rectTransform = barObject.GetComponent<engine::RectTransform>();
    // The anchors 0.1 to 0.9 span 0.8 of a width of 540, which gives 432.
    bar.totalWidth = 540.0f * 0.8f;  // the bar's width on the portrait canvas: empty at 0
    loading._fillBar = &bar;
    loading._tipsDataSO = std::make_shared<TipsDataSO>(
        TipsDataSO::Load(engine::ContentFolder::Default().Open(TipsDataSO::kContentFile)));
    loading.tipsText =
        &PopupBuilder::AnchoredLabel(root, "Tip", "", {0.05f, 0.3f}, {0.95f, 0.4f}, 24.0f, cream);
    loading.loadingText =
        &PopupBuilder::AnchoredLabel(root, "Loading", "", {0.1f, 0.25f}, {0.9f, 0.3f}, 28.0f, cream);
    loading.versionText =
        &PopupBuilder::AnchoredLabel(root, "Version", "", {0.7f, 0.0f}, {1.0f, 0.05f}, 18.0f, cream);
    return loading;
}

}  // namespace game
