#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Systems/Energy/EnergyBar.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/UIRewardUpdater.h"

namespace game {
namespace {

void SetText(const engine::Weak<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

// A canvas object's world position is its screen point; none: the screen's middle.
engine::Vector3 PositionOf(const engine::Component* component) {
    if (component == nullptr) return {270.0f, 480.0f, 0.0f};
    return component->transform().position();
}

void HighlightEnergyBar(bool raised) {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (energy == nullptr) return;
    if (EnergyBar* bar = energy->energyBar.Get()) bar->ChangeView(raised);
}

}  // namespace

void EnergyPurchaseView::ShowView() {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (energy != nullptr) {
        energyDataSO = energy->energyDataSO;
        energy->CheckForResetGemCost();
    }
    BaseView::ShowView();
    OnShowPopupChangeValue();
    if (CanStartResetTimer() && !resetTimer_.Running()) resetTimer_ = StartCoroutine(ResetTimer());
    HighlightEnergyBar(true);
    if (engine::Button* button = _adButton.Get()) button->gameObject().SetActive(true);
}

void EnergyPurchaseView::HideView(std::function<void()> onHidden) {
    PlayClick();
    HighlightEnergyBar(false);
    StopCoroutine(resetTimer_);
    BaseView::HideView(std::move(onHidden));
}

void EnergyPurchaseView::OnShowPopupChangeValue() {
    UpdateEnergyValues();
    SetAdButton();
    UpdateAdWatchedText();
}

void EnergyPurchaseView::UpdateEnergyValues() {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (energy == nullptr) return;
    GemEnergyData gems = energy->GetCurrentGemEnergyData();
    SetText(_energyByGemText, "x" + std::to_string(gems.energyCount));
    SetText(_gemsButtonText, std::to_string(gems.gemCount));
    AdsEnergyData ads = energy->GetCurrentAdsEnergyData();
    SetText(_energyByAdsText, "x" + std::to_string(ads.energyCount));
}

void EnergyPurchaseView::SetAdButton() {
    if (engine::Button* button = _adButton.Get()) button->interactable = CanWatchAd();
}

void EnergyPurchaseView::UpdateAdWatchedText() {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    int watched = energy == nullptr ? 0 : energy->AdWatchedCount();
    int left = static_cast<int>(energyDataSO.adsEnergyDatas.size()) - watched;
    SetText(_adWatchedText, "Remaining Ads: " + std::to_string(left));
}

bool EnergyPurchaseView::CanWatchAd() const {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    int watched = energy == nullptr ? 0 : energy->AdWatchedCount();
    return static_cast<int>(energyDataSO.adsEnergyDatas.size()) - watched > 0;
}

bool EnergyPurchaseView::CanStartResetTimer() {
    return TimeHandler::SecondsUntilDayChange(CustomTime::Now(), 60) > 0;
}

int EnergyPurchaseView::CurrentCoreGameLevel() const {
    return DataManager::ExperienceLevel();
}

void EnergyPurchaseView::OnAdClicked() {
    if (!CanWatchAd()) return;
    engine::Weak<EnergyPurchaseView> weak(this);
    RewardAdData request;
    request.rewardAdPlace = RewardAdPlaceType::OUT_OF_ENERGY;
    request.rewardValue = 0;
    request.adCompletedAction = [weak] {
        if (EnergyPurchaseView* view = weak.Get()) view->OnAdCompleted();
    };
    request.adFailedAction = [weak] {
        if (EnergyPurchaseView* view = weak.Get()) view->OnAdFailed();
    };
    request.location = kAdLocation;
    AdManager::ShowRewardedAd(request, kAdLocation);
}

void EnergyPurchaseView::OnAdFailed() {
    engine::Log::Info("energy: the ad did not complete; nothing granted");
}

void EnergyPurchaseView::OnAdCompleted() {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (energy == nullptr) return;
    int amount = energyDataSO.GetLatestAdsEnergyData(energy->AdWatchedCount()).energyCount;
    GrantEnergy(amount, PositionOf(_gemsButtonText.Get()));
    energy->SetAdWatchedCount(energy->AdWatchedCount() + 1);
    HideView();
    SetAdButton();
    UpdateAdWatchedText();
}

void EnergyPurchaseView::OnGemsClicked() {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    DataManager* wallet = DataManager::Instance();
    if (energy == nullptr || wallet == nullptr) return;
    engine::Weak<EnergyPurchaseView> weak(this);
    wallet->SubtractRewardValue(CurrencyConstants::GEM, energy->GetGemCost(), true, [weak](bool paid) {
        if (EnergyPurchaseView* view = weak.Get()) view->OnBuyEnergy(paid);
    });
    PlayClick();
}

void EnergyPurchaseView::OnBuyEnergy(bool paid) {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (!paid || energy == nullptr) return;  // too few gems: the wallet opened the gem shop
    int amount = energyDataSO.GetLatestGemEnergyData(energy->GemEnergyPurchaseCount()).energyCount;
    GrantEnergy(amount, PositionOf(_gemsButtonText.Get()));
    energy->SetGemEnergyPurchaseCount(energy->GemEnergyPurchaseCount() + 1);
    HideView();
}

void EnergyPurchaseView::OnTutorialFreeButtonClick() {
    GrantEnergy(kTutorialFreeEnergy, PositionOf(_adButton.Get()));
    PlayClick();
    HideView();
}

void EnergyPurchaseView::GrantEnergy(int amount, engine::Vector3 from) {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    wallet->AddRewardValue(CurrencyConstants::ENERGY, amount, false);
    if (FxItemFactory* flights = FxItemFactory::Instance()) {
        flights->PlayRewardCollectionEffect(RewardData(ComponentId(CurrencyConstants::ENERGY), amount), from, {});
    } else if (UIRewardUpdater* counters = UIRewardUpdater::Instance()) {
        counters->RaiseOnRewardChangeAction(CurrencyConstants::ENERGY,
                                            wallet->GetRewardValue(CurrencyConstants::ENERGY));
    }
}

void EnergyPurchaseView::PlayClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

engine::Routine EnergyPurchaseView::ResetTimer() {
    co_await engine::WaitSeconds(60.0f);
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) energy->CheckForResetGemCost();
    OnShowPopupChangeValue();
}

}  // namespace game
