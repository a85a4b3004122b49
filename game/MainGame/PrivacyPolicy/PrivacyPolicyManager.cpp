/*
 * Holds the start-up at the terms popup until the player agrees, or lets it pass at once when
 * consent is switched off or already stored. Awake reads the remote setting before the first
 * check, and Init repeats the check. Accepting saves the answer, reports loading as done and then
 * runs the waiting callback once.
 */
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/Constants/Constants.h"
#include "game/MainGame/PrivacyPolicy/TermsAndConditionView.h"
#include "game/MainGame/RemoteConfig/ConsentConfig.h"
#include "game/MainGame/UI/Loading/LoadingView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

void PrivacyPolicyManager::Awake() {
    Manager<PrivacyPolicyManager>::Awake();
    // A duplicate that did not become the registered instance stops here and shows no popup.
    if (!IsRegisteredInstance()) return;
    // A record that has not been handed its text still holds its default.
    if (ConsentConfig* consent = GetConsentConfig()) canShowConsentPopUp = consent->configData.canShowConsent;
    CheckForPrivacyPolicy();
}

void PrivacyPolicyManager::Init() {
    CheckForPrivacyPolicy();
}

void PrivacyPolicyManager::CheckForPrivacyPolicy() {
    if (!canShowConsentPopUp || HasAccepted()) {
        OnLoadingDone();
        return;
    }
    ShowTermsPopup();
}

void PrivacyPolicyManager::ShowTermsPopup() {
    TermsAndConditionView* view = GetTermsAndConditionView();
    if (view == nullptr) {
        // Nothing to agree on: asking again at the next start beats holding this one for ever.
        engine::Log::Error("PrivacyPolicyManager: no terms view; the start-up goes on");
        OnLoadingDone();
        return;
    }
    // The view may keep these actions longer than the manager lives, so they hold a weak reference
    // and do nothing once it is gone.
    engine::Weak<PrivacyPolicyManager> weak(this);
    view->RegisterOnClickActions(
        [weak] {
            if (PrivacyPolicyManager* manager = weak.Get()) manager->AcceptTermsAndPolicy();
        },
        [weak] {
            if (PrivacyPolicyManager* manager = weak.Get()) manager->OpenPrivacyPolicyURL();
        },
        [weak] {
            if (PrivacyPolicyManager* manager = weak.Get()) manager->OpenTermsOfServiceURL();
        });
}

// The answer is saved first, so code run by the next two steps already sees HasAccepted as true.
void PrivacyPolicyManager::AcceptTermsAndPolicy() {
    SetHasAccepted(1);
    OnLoadingDone();
    // The callback is taken out before it is called, so a second accept finds it empty, and the
    // callback itself may set a new one.
    if (std::function<void()> finish = std::exchange(_onCheckFinish, {})) finish();
}

void PrivacyPolicyManager::OpenPrivacyPolicyURL() {
    engine::Application::OpenURL(Constants::PRIVACY_POLICY_URL());
}

void PrivacyPolicyManager::OpenTermsOfServiceURL() {
    engine::Application::OpenURL(Constants::PRIVACY_POLICY_URL());
}

bool PrivacyPolicyManager::HasAccepted() {
    // The key's presence counts, not its value: a stored 0 would also read as accepted.
    return engine::Prefs::HasKey(AcceptedKey);
}

void PrivacyPolicyManager::SetHasAccepted(int /*value*/) {
    engine::Prefs::SetInt(AcceptedKey, 1);
}

LoadingView* PrivacyPolicyManager::GetLoadingView() {
    return GlobalUIManager::GetView<LoadingView>();
}

TermsAndConditionView* PrivacyPolicyManager::GetTermsAndConditionView() {
    return GameplayUIManager::GetView<TermsAndConditionView>();
}

// Returns null without the config service; Awake then keeps the initial canShowConsentPopUp.
ConsentConfig* PrivacyPolicyManager::GetConsentConfig() {
    RemoteConfigServiceManager* remoteConfigs = RemoteConfigServiceManager::Instance();
    return remoteConfigs != nullptr ? remoteConfigs->GetConfig<ConsentConfig>() : nullptr;
}

}  // namespace game
