/*
 * Presents a finished day's rewards in a popup that waits its turn in the queue. SetView stores
 * what to show and queues it; when the turn comes, the box for that set plays its animation with
 * the stored rewards. The animation's callback hides the popup, and only once hidden is the box
 * switched off and the board's gift view refreshed.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskRewardView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

// The rewards and index are kept as members because the popup may open much later than this call.
// The callback is registered before queueing, so it is in place even if the popup opens at once.
void DailyTaskRewardView::SetView(std::vector<RewardData> rewards, int setIndex,
                                  std::function<void()> onHidden) {
    _rewardList = std::move(rewards);
    _setIndex = setIndex;
    if (onHidden) RegisterOnHideComplete(std::move(onHidden));
    ShowViewInQueue();
}

void DailyTaskRewardView::OnOpenResponseReceived() {
    ShowView();
    const int count = static_cast<int>(_boxAnimation.size());
    // The index is clamped to the boxes available: with three boxes, 5 uses the last and -1 the
    // first. Only an empty list gives no box, and then the popup logs an error and closes instead
    // of staying open with nothing to claim.
    DailyTaskGiftboxAnimation* box =
        count > 0 ? _boxAnimation[static_cast<std::size_t>(std::clamp(_setIndex, 0, count - 1))].Get()
                  : nullptr;
    engine::RectTransform* start = startTransform.Get();
    if (box == nullptr || start == nullptr) {
        engine::Log::Error("DailyTaskRewardView: no gift box for set " + std::to_string(_setIndex));
        HideView();
        return;
    }
    box->gameObject().SetActive(true);
    engine::Weak<DailyTaskGiftboxAnimation> weakBox(box);
    box->PlayGiftBoxInAnimation(
        _rewardList, *start, [weak = engine::Weak<DailyTaskRewardView>(this), weakBox] {
            DailyTaskRewardView* view = weak.Get();
            if (view == nullptr) return;
            view->HideView([weakBox] {
                if (DailyTaskGiftboxAnimation* shown = weakBox.Get()) shown->gameObject().SetActive(false);
                // The board's gift box may hold a reward that came with the set.
                GameplayLayoutHandler* layout =
                    CoreUIManager::Instance() != nullptr ? GameplayLayoutHandler::Instance() : nullptr;
                CharacterGiftView* gifts = layout != nullptr ? layout->characterGiftView.Get() : nullptr;
                if (gifts != nullptr && gifts->gameObject().activeInHierarchy()) gifts->SetView();
            });
        });
}

DailyTaskRewardView& DailyTaskRewardView::Template(engine::GameObject& canvas,
                                                   const std::vector<std::string>& boxSprites) {
    engine::GameObject& root = PopupBuilder::Root("DailyTaskRewardView", canvas);
    DailyTaskRewardView& view = root.AddComponent<DailyTaskRewardView>();
    PopupBuilder::Animate(root, view);
    view.startTransform = &PopupBuilder::Area(root, "Start", {0.0f, 620.0f}, {10.0f, 10.0f});
    // Boxes are created in sprite order, so a box's position in the list is its set index.
    for (std::size_t i = 0; i < boxSprites.size(); ++i)
        view._boxAnimation.emplace_back(
            &DailyTaskGiftboxAnimation::Template(root, static_cast<int>(i), boxSprites[i]));
    return view;
}

}  // namespace game
