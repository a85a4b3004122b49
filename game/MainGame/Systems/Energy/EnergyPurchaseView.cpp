/*
 * Hands the player energy in return for gems or a rewarded ad, or as the free-energy lesson's
 * gift. ShowView copies the settings and fills the texts from GameEnergyHandler's counters. A
 * click then leads to a payment or an ad, whose success callback grants the energy, moves the
 * matching counter on and closes the popup. The counter selects the step, so the amount is read
 * before the counter moves. While tutorialFree_ is set, the ad button gives the gift instead,
 * until HideView clears the flag. Template builds the objects and binds the buttons and texts that
 * the other methods use.
 */
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"
#include "game/MainGame/Analytics/EnergySystemAnalyticsHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/SpriteConstants.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Energy/EnergyBar.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/AdButton.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

void SetText(const engine::Weak<engine::Text>& text, const std::string& value) {
    // An unbound or destroyed label is skipped, so callers can write every text without checking
    // first.
    if (engine::Text* target = text.Get()) target->SetText(value);
}

// A canvas object's world position is its screen point; none: the screen's middle.
engine::Vector3 PositionOf(const engine::Component* component) {
    if (component == nullptr) return {270.0f, 480.0f, 0.0f};
    return component->transform().position();
}

/// The energy counter above the popup and the plus buttons hidden while it is open.
void RaiseEnergyBar(bool raised) {
    if (TopBar* bar = GameplayUIManager::GetView<TopBar>()) {
        // Only the second flag follows raised. The add buttons on the next line take the opposite
        // value, so closing the popup brings them back.
        bar->SetTopBarButtons(false, raised, false, false, false);
        bar->SetTopBarAddButtons(!raised, !raised, !raised);
        return;
    }
    // A board built without the top bar still has the energy handler's counter.
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (energy == nullptr) return;
    if (EnergyBar* counter = energy->energyBar.Get()) counter->ChangeView(raised);
}

}  // namespace

void EnergyPurchaseView::ShowView() {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (energy != nullptr) {
        // The copy is renewed at each opening because remote settings may have replaced the
        // handler's values since the last one. RemainingAds and both grants read this copy.
        energyDataSO = energy->energyDataSO;
        // The reset has to come before the texts are filled; otherwise the first opening of a new
        // day would show the price and ad count left by the day before.
        energy->CheckForResetGemCost();
    }
    BaseView::ShowView();
    // Opened by the failed payment while the free-energy lesson starts: its gift owns the button already.
    if (TutorialManager* tutorials = TutorialManager::Instance();
        tutorials != nullptr && tutorials->IsTutorialUnderWay(TutorialType::FreeEnergy))
        tutorialFree_ = true;
    // The flag above is already set here, so SetAdButton leaves the button usable for the gift
    // even when the day has no ads left.
    OnShowPopupChangeValue();
    // This follows the general refresh because UpdateEnergyValues writes the normal ad amount into
    // the text that must now show the gift.
    if (tutorialFree_) ShowTutorialFreeLabel();
    // A second ShowView on an open popup keeps the routine that is already waiting instead of
    // starting another beside it.
    if (CanStartResetTimer() && !resetTimer_.Running()) resetTimer_ = StartCoroutine(ResetTimer());
    RaiseEnergyBar(true);
    if (AdButton* button = _adButton.Get()) button->CheckForShowButton();
}

void EnergyPurchaseView::HideView(std::function<void()> onHidden) {
    // Each way of closing passes through here, so the gift ends with the popup. The next opening
    // shows the ad again unless the lesson is still under way.
    SetTutorialFreeOffer(false);
    PlayClick();
    RaiseEnergyBar(false);
    // A routine left waiting would refresh the texts of a popup that is already closed.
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
    // The price and the amount come from one step, picked by the number of gem purchases since the
    // daily reset, so the two texts belong together.
    GemEnergyData gems = energy->GetCurrentGemEnergyData();
    SetText(_energyByGemText, "x" + std::to_string(gems.energyCount));
    SetText(_gemsButtonText, std::to_string(gems.gemCount) + " " + SpriteConstants::GemIcon);
    AdsEnergyData ads = energy->GetCurrentAdsEnergyData();
    SetText(_energyByAdsText, "x" + std::to_string(ads.energyCount));
}

void EnergyPurchaseView::SetAdButton() {
    // The gift needs no ad, so it overrides the day's allowance.
    if (AdButton* button = _adButton.Get()) button->SetInteractable(tutorialFree_ || CanWatchAd());
}

void EnergyPurchaseView::UpdateAdWatchedText() {
    // The watched count can pass the number of steps, for instance when a shorter remote list
    // arrives; the text then shows 0 and not a negative number.
    SetText(_adWatchedText, "Remaining Ads: " + std::to_string(std::max(RemainingAds(), 0)));
}

// Active ad caps replace the popup's own count. Otherwise each entry of the ad list stands for one
// ad a day: three entries and one ad watched leave 2. The result may be negative, which CanWatchAd
// treats as none left.
int EnergyPurchaseView::RemainingAds() const {
    AdController* caps = AdController::Instance();
    if (caps != nullptr && caps->IsActive) return caps->GetRemainingAdCount(AdLocation::EnergyPopup);
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    int watched = energy == nullptr ? 0 : energy->AdWatchedCount();
    return static_cast<int>(energyDataSO.adsEnergyDatas.size()) - watched;
}

bool EnergyPurchaseView::CanWatchAd() const {
    AdController* caps = AdController::Instance();
    // With active caps their availability answer decides alone, and neither the remaining count
    // nor the length of the ad list is consulted.
    if (caps != nullptr && caps->IsActive) return caps->IsAdAvailable(AdLocation::EnergyPopup);
    return RemainingAds() > 0;
}

void EnergyPurchaseView::SetTutorialFreeOffer(bool on) {
    // HideView calls this on every closing; with no offer to withdraw, the texts and the button
    // are left alone.
    if (tutorialFree_ == on) return;
    tutorialFree_ = on;
    ShowTutorialFreeLabel();
    SetAdButton();
}

void EnergyPurchaseView::ShowTutorialFreeLabel() {
    AdButton* button = _adButton.Get();
    engine::Text* label =
        button == nullptr ? nullptr : button->gameObject().GetComponentInChildren<engine::Text>(true);
    // The label and the amount change together. When the offer ends, UpdateEnergyValues puts back
    // the amount of the current ad step, which is not stored anywhere while the gift is shown.
    if (label != nullptr) label->SetText(tutorialFree_ ? kTutorialFreeLabel : kWatchAdLabel);
    if (tutorialFree_)
        SetText(_energyByAdsText, "x" + std::to_string(kTutorialFreeEnergy));
    else
        UpdateEnergyValues();
}

bool EnergyPurchaseView::CanStartResetTimer() {
    return TimeHandler::SecondsUntilDayChange(CustomTime::Now(), 60) > 0;
}

int EnergyPurchaseView::CurrentCoreGameLevel() const {
    return DataManager::ExperienceLevel();
}

void EnergyPurchaseView::OnAdClicked() {
    // The lesson's gift owns the button from the moment the lesson hands it over.
    if (tutorialFree_) {
        OnTutorialFreeButtonClick();
        return;
    }
    // The button's state is only as fresh as the last refresh, so the allowance is checked again
    // at the click.
    if (!CanWatchAd()) return;
    // The ad outlasts this call, and the popup may be gone when it ends. The callbacks therefore
    // hold a weak reference and do nothing if it is empty.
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
    // This names the reward of the step that OnAdCompleted will pay, as the watched count moves on
    // only after the grant.
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance())
        request.walletRewards = {
            RewardData(CurrencyConstants::ENERGY,
                       energyDataSO.GetLatestAdsEnergyData(energy->AdWatchedCount()).energyCount)};
    AdManager::ShowRewardedAd(request, kAdLocation);
}

void EnergyPurchaseView::OnAdFailed() {
    // The watched count stays and the popup remains open, so the player can try again at the same
    // step.
    engine::Log::Info("energy: the ad did not complete; nothing granted");
}

void EnergyPurchaseView::OnAdCompleted() {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (energy == nullptr) return;
    EnergySystemAnalyticsHandler::EnergyPurchasedWithAd(DataManager::ExperienceLevel());
    // The amount belongs to the count before this ad. With 1 ad watched, the step for count 1 is
    // paid and 2 is stored, so the next offer uses the step for count 2.
    int amount = energyDataSO.GetLatestAdsEnergyData(energy->AdWatchedCount()).energyCount;
    GrantEnergy(amount, PositionOf(_gemsButtonText.Get()));
    energy->SetAdWatchedCount(energy->AdWatchedCount() + 1);
    HideView();
    if (AdController* caps = AdController::Instance()) caps->OnAdWatched(AdLocation::EnergyPopup);
    // The button and the text are refreshed once more after the caps have recorded the ad, because
    // with active caps the remaining number comes from them.
    SetAdButton();
    UpdateAdWatchedText();
}

void EnergyPurchaseView::OnGemsClicked() {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    DataManager* wallet = DataManager::Instance();
    if (energy == nullptr || wallet == nullptr) return;
    engine::Weak<EnergyPurchaseView> weak(this);
    // The wallet reports the outcome through the callback, and energy is granted only there. The
    // cost is read from the current purchase count, which stays put until OnBuyEnergy has granted
    // the energy.
    wallet->SubtractRewardValue(CurrencyConstants::GEM, energy->GetGemCost(), true, [weak](bool paid) {
        if (EnergyPurchaseView* view = weak.Get()) view->OnBuyEnergy(paid);
    });
    CurrencyAnalyticsHandler::GemSpent(kAdLocation, DataManager::ExperienceLevel());
    PlayClick();
}

void EnergyPurchaseView::OnBuyEnergy(bool paid) {
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    // Returning before the counter moves keeps the price step unchanged after a failed payment.
    if (!paid || energy == nullptr) return;  // too few gems: the wallet opened the gem shop
    EnergySystemAnalyticsHandler::EnergyPurchasedWithGem(DataManager::ExperienceLevel());
    // The step just paid for is read before the count goes up: a purchase at count 0 grants the
    // amount for 0 and stores 1, which sets the next price.
    int amount = energyDataSO.GetLatestGemEnergyData(energy->GemEnergyPurchaseCount()).energyCount;
    GrantEnergy(amount, PositionOf(_gemsButtonText.Get()));
    energy->SetGemEnergyPurchaseCount(energy->GemEnergyPurchaseCount() + 1);
    HideView();
}

void EnergyPurchaseView::OnTutorialFreeButtonClick() {
    // The gift leaves both daily counters alone, so it uses up no ad and does not change the gem
    // price.
    GrantEnergy(kTutorialFreeEnergy, PositionOf(_adButton.Get()));
    PlayClick();
    HideView();
}

void EnergyPurchaseView::GrantEnergy(int amount, engine::Vector3 from) {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) return;
    // Only the wallet is credited here. GameEnergyHandler's mirror follows through its wallet
    // listener, so adding to the mirror as well would count the energy twice.
    wallet->AddRewardValue(CurrencyConstants::ENERGY, amount, false);
    if (FxItemFactory* flights = FxItemFactory::Instance()) {
        flights->PlayRewardCollectionEffect(RewardData(ComponentId(CurrencyConstants::ENERGY), amount), from,
                                            {});
    } else if (UIRewardUpdater* counters = UIRewardUpdater::Instance()) {
        // With no flight to bring the energy to the counter, the listeners are given the wallet's
        // new total directly. The credit must come first for that total to include it.
        counters->RaiseOnRewardChangeAction(CurrencyConstants::ENERGY,
                                            wallet->GetRewardValue(CurrencyConstants::ENERGY));
    }
}

void EnergyPurchaseView::PlayClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

engine::Routine EnergyPurchaseView::ResetTimer() {
    // This is a single wait, not a loop. The reset check follows it, and the refresh comes last so
    // that the texts show any counters that were zeroed.
    co_await engine::WaitSeconds(60.0f);
    if (GameEnergyHandler* energy = GameEnergyHandler::Instance()) energy->CheckForResetGemCost();
    OnShowPopupChangeValue();
}

EnergyPurchaseView& EnergyPurchaseView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("EnergyPurchaseView", canvas);
    EnergyPurchaseView& view = root.AddComponent<EnergyPurchaseView>();
    PopupBuilder::Animate(root, view);
    // The button callbacks below share this weak reference, so a click does nothing once the view
    // is destroyed.
    engine::Weak<EnergyPurchaseView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 480.0f});
    PopupBuilder::Label(panel, "Title", "Out of energy?", {0.0f, 195.0f}, {400.0f, 60.0f}, 38.0f).bold = true;
    PopupBuilder::FittedLabel(panel, "Message", "Get more energy and keep merging!", {0.0f, 140.0f},
                              {420.0f, 40.0f}, 24.0f);

    // Two offers side by side: energy for gems, energy for an ad.
    auto offer = [&panel](const char* name, float x,
                          engine::Weak<engine::Text>& amount) -> engine::GameObject& {
        // Builds one offer card and stores its amount label in the view's field through the
        // reference parameter. The label starts blank and is filled when the popup opens.
        engine::GameObject& card = engine::GameObject::Create(name, &panel);
        engine::RectTransform& rect = card.AddComponent<engine::RectTransform>();
        rect.SetPointAnchors({0.5f, 0.5f}, {190.0f, 230.0f});
        rect.SetAnchoredPosition({x, -10.0f});
        card.AddComponent<engine::Image>().color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
        engine::GameObject& icon = engine::GameObject::Create("Icon", &card);
        engine::RectTransform& iconRect = icon.AddComponent<engine::RectTransform>();
        iconRect.SetPointAnchors({0.5f, 0.5f}, {72.0f, 72.0f});
        iconRect.SetAnchoredPosition({0.0f, 60.0f});
        engine::Image& image = icon.AddComponent<engine::Image>();
        image.SetSprite(engine::SpriteLibrary::Get(CurrencyConstants::ENERGY));
        // The icon is decoration and must not catch taps.
        image.raycastTarget = false;
        amount = &PopupBuilder::Label(card, "Amount", "", {0.0f, 5.0f}, {180.0f, 40.0f}, 30.0f);
        return card;
    };
    // The cards are 190 wide and centred at -105 and 105, so they span -200 to -10 and 10 to 200.
    // That leaves a gap of 20 between them and fits the panel's 460.
    engine::GameObject& gemCard = offer("GemOffer", -105.0f, view._energyByGemText);
    engine::Button& gems = PopupBuilder::LabelledButton(gemCard, "GemsButton", "", {0.0f, -70.0f},
                                                        {160.0f, 64.0f}, PopupBuilder::kButtonColour, [weak] {
                                                            if (EnergyPurchaseView* target = weak.Get())
                                                                target->OnGemsClicked();
                                                        });
    // The button's own label serves as the price text, which is why the button is created without
    // a caption.
    view._gemsButtonText = gems.gameObject().GetComponentInChildren<engine::Text>(true);
    // The price shows the gem as an inline icon.
    if (engine::Text* price = view._gemsButtonText.Get())
        price->spriteSet = engine::SpriteLibrary::GetSet(SpriteConstants::kCurrencySet);
    engine::GameObject& adCard = offer("AdOffer", 105.0f, view._energyByAdsText);
    engine::Button& watch =
        PopupBuilder::LabelledButton(adCard, "AdButton", kWatchAdLabel, {0.0f, -70.0f}, {160.0f, 64.0f},
                                     PopupBuilder::kButtonColour, [weak] {
                                         // The same handler serves the ad and the lesson's gift;
                                         // it decides by the flag at the moment of the click.
                                         if (EnergyPurchaseView* target = weak.Get()) target->OnAdClicked();
                                     });
    AdButton& adButton = watch.gameObject().AddComponent<AdButton>();
    adButton._adButton = &watch;
    adButton._rewardAdPlaceType = RewardAdPlaceType::OUT_OF_ENERGY;
    view._adButton = &adButton;
    // The line sits below its card: the card's centre is at -10, so the text is centred at -138
    // and ends at -153, 10 above the top of the Close button at -163.
    view._adWatchedText =
        &PopupBuilder::Label(adCard, "RemainingAds", "", {0.0f, -128.0f}, {190.0f, 30.0f}, 20.0f);
    PopupBuilder::LabelledButton(panel, "CloseButton", "Close", {0.0f, -195.0f}, {200.0f, 64.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (EnergyPurchaseView* target = weak.Get()) target->OnCloseClick();
                                 });
    return view;
}

}  // namespace game
