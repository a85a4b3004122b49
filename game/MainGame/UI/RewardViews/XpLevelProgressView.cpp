#include "game/MainGame/UI/RewardViews/XpLevelProgressView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void XpLevelProgressView::OnOpenResponseReceived() {
    BindButtons();
    Init();
    ShowView();
}

void XpLevelProgressView::BindButtons() {
    engine::Button* collect = _collectButton.Get();
    if (collect == nullptr || collectClick_.Active()) return;
    collectClick_ = collect->onClick.Add([weak = engine::Weak<XpLevelProgressView>(this)] {
        if (XpLevelProgressView* view = weak.Get()) view->OnCollectButtonClick();
    });
}

void XpLevelProgressView::OnDestroy() {
    collectClick_ = {};
}

void XpLevelProgressView::Init() {
    for (const RewardCell& cell : _rewardItems)
        if (engine::Image* image = cell.rewardImage.Get()) image->gameObject().SetActive(false);

    currentXpLevel = DataManager::ExperienceLevel();
    currentXp = DataManager::ExperiencePoint();
    ExperienceLevelManager* levels = ExperienceLevelManager::Instance();
    bool haveLevels = levels != nullptr && !levels->experienceLevels.empty();
    requiredXp = haveLevels ? levels->GetExperiencePoints(currentXpLevel) : 0;

    if (haveLevels) {
        const std::vector<RewardData>& rewards = levels->GetRewards(currentXpLevel);
        for (size_t i = 0; i < rewards.size() && i < _rewardItems.size(); ++i) {
            if (engine::Image* image = _rewardItems[i].rewardImage.Get()) {
                image->gameObject().SetActive(true);
                image->SetSprite(engine::SpriteLibrary::Get(rewards[i].Id()));
            }
            if (engine::Text* count = _rewardItems[i].rewardCountText.Get())
                count->SetText(std::to_string(rewards[i].quantity));
        }
    }

    if (engine::ParticleSystem* effect = _levelUpEffect.Get()) effect->Play();
    if (engine::Text* level = _levelNumber.Get()) level->SetText(std::to_string(currentXpLevel));

    bool claimable = currentXp >= requiredXp;
    if (engine::Button* collect = _collectButton.Get()) collect->interactable = claimable;
    if (engine::Text* label = _collectButtonText.Get()) label->SetText(claimable ? "Claim" : "Ok");

    // A level needing no points is complete: full, never a division by 0.
    float progress = requiredXp <= 0 || currentXp > requiredXp
                         ? 1.0f
                         : static_cast<float>(currentXp) / static_cast<float>(requiredXp);
    if (UIPerfectFill* fill = _xpProgressFill.Get()) fill->Fill(progress);
    if (engine::Text* text = _xpProgressText.Get())
        text->SetText(std::to_string(std::min(currentXp, requiredXp)) + "/" + std::to_string(requiredXp));
}

void XpLevelProgressView::OnCollectButtonClick() {
    // The level-complete event is sent by the level-up itself, once per level.
    if (ExperienceLevelManager* levels = ExperienceLevelManager::Instance()) levels->CheckForLevelUp();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    Init();
    if (TopBar* bar = GameplayUIManager::GetView<TopBar>())
        if (XpBar* xp = bar->xpBar.Get()) xp->OnXpLevelUpdate();
    HideView();
}

}  // namespace game
