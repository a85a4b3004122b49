#pragma once
#include <functional>

#include "game/MainGame/Managers/Manager.h"

namespace game {

class ConsentConfig;
class LoadingView;
class TermsAndConditionView;

/// Holds the start-up until the player has agreed to the terms and the
/// privacy policy, when the remote switch asks for it and this install has
/// not agreed yet; the agreement is kept under "$" for good. Comes after the
/// second scene's loading in the start-up list (its view is in the gameplay
/// registry). One start-up manager on the persistent objects, for the whole
/// run; its object carries a manual ManagerInstanceLoader.
class PrivacyPolicyManager final : public Manager<PrivacyPolicyManager> {
public:
    static constexpr const char* AcceptedKey = "$";

    bool canShowConsentPopUp = false;  // the switch; taken from ConsentConfig when it wakes

    void Init();  // checks again
    void CheckForPrivacyPolicy();
    void ShowTermsPopup();
    void AcceptTermsAndPolicy();
    void OpenPrivacyPolicyURL();
    void OpenTermsOfServiceURL();  // the privacy page too: it holds both texts

    static bool HasAccepted();
    static void SetHasAccepted(int value);  // stores 1 whatever the value
    static LoadingView* GetLoadingView();
    static TermsAndConditionView* GetTermsAndConditionView();
    static ConsentConfig* GetConsentConfig();

protected:
    void Awake() override;  // registers, takes the switch, then checks

private:
    std::function<void()> _onCheckFinish;  // run once after the agreement; nothing sets it yet
};

}  // namespace game
