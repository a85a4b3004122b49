#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Systems/Energy/EnergyDataSO.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class AdButton;

/// The energy purchase popup of the gameplay registry: energy for gems at the
/// day's price step, or for a rewarded ad while the day has ads left. Opened
/// by the out-of-energy flow, the energy bar's plus button and a failed
/// energy payment in the wallet; the back key closes it. Lives on its own
/// object for the whole run; the day's counters are GameEnergyHandler's.
class EnergyPurchaseView final : public BaseView, public IStackElement {
public:
    static constexpr const char* kAdLocation = "EnergyPurchase";  // analytics location and ad name
    static constexpr int kTutorialFreeEnergy = 100;               // the free-energy tutorial's grant
    static constexpr const char* kWatchAdLabel = "Watch ad";
    static constexpr const char* kTutorialFreeLabel = "Free";

    engine::Weak<engine::Text> _gemsButtonText;   // the gem price; set by the scene builder
    engine::Weak<engine::Text> _adWatchedText;    // "Remaining Ads: n"
    engine::Weak<AdButton> _adButton;             // interactable while the day has ads left
    engine::Weak<engine::Text> _energyByGemText;  // "x" + energy for gems
    engine::Weak<engine::Text> _energyByAdsText;  // "x" + energy for an ad
    EnergyDataSO energyDataSO;                    // copied from GameEnergyHandler at every opening

    /// Takes the settings, runs the daily reset check, opens, fills the prices
    /// and the ad line, and raises the energy bar above the popup.
    void ShowView() override;
    /// Click sound, the energy bar back in place, then the base closing.
    void HideView(std::function<void()> onHidden = {}) override;

    // Bound to the popup's buttons by the scene builder.
    void OnAdClicked();
    void OnGemsClicked();
    void OnTutorialFreeButtonClick();
    void OnCloseClick() { HideView(); }

    /// While the day has ads left: the ad caps' count for the popup when they apply.
    bool CanWatchAd() const;
    int RemainingAds() const;
    /// The lesson's free gift takes the ad button ("Free") until the popup closes.
    void SetTutorialFreeOffer(bool on);
    bool HasTutorialFreeOffer() const { return tutorialFree_; }
    /// Fewer than 60 seconds to the next local midnight.
    static bool CanStartResetTimer();
    int CurrentCoreGameLevel() const;

    /// The inactive popup over a dark backdrop that takes every tap: the gem
    /// offer (GemOffer/GemsButton), the ad offer (AdOffer/AdButton) and Close.
    static EnergyPurchaseView& Template(engine::GameObject& canvas);

private:
    void OnShowPopupChangeValue();
    void UpdateEnergyValues();
    void SetAdButton();
    void UpdateAdWatchedText();
    void OnAdCompleted();
    void OnAdFailed();
    void OnBuyEnergy(bool paid);
    /// Credits energy that the popup hands out and shows the new amount at
    /// once (the reward flight that would show it on arrival is not built).
    /// Credits the energy, then flies it from a screen point to the energy counter.
    static void GrantEnergy(int amount, engine::Vector3 from);
    static void PlayClick();
    void ShowTutorialFreeLabel();
    engine::Routine ResetTimer();

    engine::RoutineHandle resetTimer_;
    bool tutorialFree_ = false;
};

}  // namespace game
