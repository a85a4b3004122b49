#include "game/MainGame/Progression/XpLevelCompleteView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/RewardViews/XpLevelProgressView.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void XpLevelCompleteView::SetView(std::vector<RewardData> rewards, std::function<void()> onHidden) {
    _rewards = std::move(rewards);
    hasRewards_ = true;
    // Read now, not when the popup opens: the level is raised right after
    // this call, and a popup waiting in the queue would show one level too many.
    levelReached_ = DataManager::ExperienceLevel() + 1;
    if (onHidden) RegisterOnHideComplete(std::move(onHidden));
    RegisterOnHideComplete([weak = engine::Weak<XpLevelCompleteView>(this)] {
        if (XpLevelCompleteView* view = weak.Get()) view->PlayRewardFlights();
    });
    ShowViewInQueue();
}

void XpLevelCompleteView::OnOpenResponseReceived() {
    engine::Button* collect = _collectButton.Get();
    if (collect != nullptr) {
        collect->interactable = true;
        if (!collectClick_.Active())
            collectClick_ = collect->onClick.Add([weak = engine::Weak<XpLevelCompleteView>(this)] {
                if (XpLevelCompleteView* view = weak.Get()) view->OnCollectButtonClick();
            });
    }
    FillSlots();
    if (engine::Text* level = levelText.Get()) level->SetText(std::to_string(levelReached_));
    ShowView();
}

void XpLevelCompleteView::FillSlots() {
    if (!hasRewards_) {
        engine::Log::Error("Rewards are null");
        return;
    }
    for (size_t i = 0; i < xpRewardSlots.size(); ++i) {
        XPRewardSlot* slot = xpRewardSlots[i].Get();
        if (slot == nullptr) continue;
        if (i < _rewards.size())
            slot->SetReward(_rewards[i]);
        else
            slot->SetActive(false);
    }
}

void XpLevelCompleteView::OnCollectButtonClick() {
    engine::Button* collect = _collectButton.Get();
    if (collect != nullptr) {
        if (!collect->interactable) return;  // a second tap while closing
        collect->interactable = false;
    }
    HideView();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (TopBar* bar = GameplayUIManager::GetView<TopBar>())
        if (XpBar* xp = bar->xpBar.Get()) xp->OnXpLevelUpdate();
}

void XpLevelCompleteView::PlayRewardFlights() {
    FxItemFactory* flights = FxItemFactory::Instance();
    if (flights == nullptr) return;
    XpLevelProgressView* progress = GameplayUIManager::GetView<XpLevelProgressView>();
    engine::Vector3 start = progress != nullptr ? progress->transform().position() : transform().position();
    for (const RewardData& reward : _rewards)
        flights->PlayRewardCollectionEffect(reward, start, {});
}

}  // namespace game
