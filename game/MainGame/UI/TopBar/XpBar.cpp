/*
 * Keeps the level label and the progress ring in step with the wallet. Init draws both once from
 * DataManager, then adds two listeners to UIRewardUpdater with this bar as their owner, and
 * OnDestroy removes them by that same owner. Point changes and full refreshes both end in SetRing,
 * which chooses the ring's fill and the animator state together.
 */
#include "game/MainGame/UI/TopBar/XpBar.h"

#include <string>

#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/RewardViews/XpLevelProgressView.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

namespace {

/// The points the level needs; 0 when the levels are not loaded.
int RequiredPoints(int level) {
    // A result of 0 sends SetRing to its full, ready branch.
    ExperienceLevelManager* levels = ExperienceLevelManager::Instance();
    if (levels == nullptr || levels->experienceLevels.empty()) return 0;
    return levels->GetExperiencePoints(level);
}

}  // namespace

void XpBar::Init() {
    TopBarElement::Init();
    OnXpLevelUpdate();
    if (UIRewardUpdater* updater = UIRewardUpdater::Instance()) {
        // The updater holds the listeners, so they capture a weak reference and do nothing once
        // the bar is gone.
        engine::Weak<XpBar> weak(this);
        updater->RegisterOnRewardChangeAction(CurrencyConstants::XP_POINT, this, [weak](int value) {
            if (XpBar* bar = weak.Get()) bar->OnXpPointChange(value);
        });
        updater->RegisterOnRewardChangeAction(CurrencyConstants::XP_LEVEL, this, [weak](int value) {
            if (XpBar* bar = weak.Get()) bar->OnXpLevelChange(value);
        });
    }
    if (engine::Button* tap = button.Get())
        click_ = tap->onClick.Add([weak = engine::Weak<XpBar>(this)] {
            if (XpBar* bar = weak.Get()) bar->OnClick();
        });
}

void XpBar::OnDestroy() {
    if (UIRewardUpdater* updater = UIRewardUpdater::Instance()) {
        updater->DeregisterOnRewardChangeAction(CurrencyConstants::XP_POINT, this);
        updater->DeregisterOnRewardChangeAction(CurrencyConstants::XP_LEVEL, this);
    }
}

void XpBar::OnXpPointChange(int newValue) {
    // The notification carries only the points, so the level they count towards is read from the
    // wallet.
    SetRing(RequiredPoints(DataManager::ExperienceLevel()), newValue);
}

void XpBar::OnXpLevelChange(int /*newValue*/) {
    // The wallet's value, as the ring reads it too.
    if (engine::Text* label = levelText.Get()) label->SetText(std::to_string(DataManager::ExperienceLevel()));
}

void XpBar::OnXpLevelUpdate() {
    int level = DataManager::ExperienceLevel();
    OnXpLevelChange(level);
    SetRing(RequiredPoints(level), DataManager::ExperiencePoint());
}

void XpBar::OnClick() {
    // The sound below plays even when no progress view is found.
    if (XpLevelProgressView* progress = GameplayUIManager::GetView<XpLevelProgressView>())
        progress->ShowViewInQueue();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void XpBar::SetRing(int required, int current) {
    CircularFillBar* ring = xpFillImage.Get();
    // With 30 of 120 points the ring fills to 0.25; 120 or 150 of 120 falls through to the full
    // ring. The casts matter, as integer division would give 0 for every partial amount.
    if (current < required && required > 0) {
        PlayState(resetAnimationID);
        if (ring != nullptr) ring->Fill(static_cast<float>(current) / static_cast<float>(required));
        return;
    }
    // Also a table needing 0 points: ready, never a division by 0.
    PlayState(animationID);
    if (ring != nullptr) ring->Fill(1.0f);
}

void XpBar::PlayState(const std::string& state) {
    engine::Animator* playing = animator.Get();
    // A state name the animator lacks is skipped, leaving the current state playing.
    if (playing != nullptr && playing->HasState(state)) playing->Play(state);
}

}  // namespace game
