#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Widgets/ToggleButton.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The settings popup: switches for music, sound effects and notifications,
/// the account button (save progress / log out), and links to support,
/// rating, the privacy policy and the language choice. Opens through the
/// popup queue and fills itself from the settings record each time. Opened
/// by the home panel's settings button. A view of GameplayUIManager; lives
/// as long as its object.
class SettingView final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr const char* kTitle = "Settings";
    static constexpr const char* kLogoutText = "Logout";
    static constexpr const char* kSaveProgressText = "save progress";
    static constexpr const char* kComingSoon = "Coming Soon!";
    static constexpr const char* kConnectingAccount = "Connecting Account";
    static constexpr const char* kPlatformLoginFail = "Account LogIn Fail Tryagain Leter!";
    static constexpr const char* kLoginSuccess = "Login Successssssssssssss!!!!";
    static constexpr const char* kBackendLoginFailSuffix = " LogIn Fail Tryagain Leter!";

    engine::Weak<ToggleButton> _musicButton;         // set by the template
    engine::Weak<ToggleButton> _sfxButton;           // set by the template
    engine::Weak<ToggleButton> _notificationButton;  // set by the template
    engine::Weak<engine::Text> loginText;            // the account button's label; set by the template

    void ShowView() override;                // through the popup queue
    void OnOpenResponseReceived() override;  // sets the buttons, then opens
    void SetButtons();
    void OnMusicClick(bool state);
    void OnSFXClick(bool state);
    void OnNotificationClick(bool state);
    void OnCloseButtonClick();
    void OnPlatformConnectButtonClick();
    void OnContactUsButtonClick();
    void OnRateUsButtonClick();
    void OnPrivacyPolicyButtonClick();
    void OnLanguageButtonClick();

    /// Builds the popup, inactive, under the canvas object.
    static SettingView& Template(engine::GameObject& canvas);

private:
    void Toast(const std::string& message);
    void SetLoginText(const std::string& text);
    void OnPlatformLoginDone(bool success);
    void OnBackendLoginDone(bool success);
};

}  // namespace game
