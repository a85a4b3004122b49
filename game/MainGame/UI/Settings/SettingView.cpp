/*
 * Runs the settings popup: it shows the stored switch states, passes changes on to the sound and
 * notification managers, and leads the player through the account login. Showing the view only
 * places it in the popup queue; when the queue answers, the switches and the account label are
 * refreshed and the popup opens. Login takes two steps, platform first and backend second, and a
 * shared loading overlay stays up across both. Callbacks that outlast a click hold the view
 * weakly, and the login ones take the overlay down even when the view is gone. Results are
 * reported through Toast.
 */
#include "game/MainGame/UI/Settings/SettingView.h"

#include <functional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/MainGame/CloudDataSaveing/BackendManager.h"
#include "game/MainGame/CloudDataSaveing/LoginManager.h"
#include "game/MainGame/Constants/Constants.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameButton.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"
#include "game/MainGame/UI/Loading/InGameLoadingView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/RateUs/RateUsManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {
namespace {

void ClickSound() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

// A free function, not a method, because the login callbacks also need it when the view no longer
// exists.
void HideLoadingOverlay() {
    if (InGameLoadingView* overlay = GlobalUIManager::GetView<InGameLoadingView>()) overlay->HideView();
}

}  // namespace

void SettingView::ShowView() {
    ShowViewInQueue();
}

void SettingView::OnOpenResponseReceived() {
    SetButtons();
    // The call names BaseView because this class's own ShowView queues the popup; calling that one
    // here would queue it again instead of opening it.
    BaseView::ShowView();
}

// Reads the current states on each opening, so a change made elsewhere since the last one is
// picked up.
void SettingView::SetButtons() {
    SoundHandler* sound = SoundHandler::Instance();
    if (sound == nullptr) engine::Log::Warning("[Settings] opened with no sound manager");
    engine::Weak<SettingView> weak(this);
    // Sets one switch and routes its clicks to the given member function. A missing toggle is
    // skipped, so the other rows still get their state and handler.
    auto bind = [weak](engine::Weak<ToggleButton>& button, bool state, void (SettingView::*handler)(bool)) {
        ToggleButton* toggle = button.Get();
        if (toggle == nullptr) return;
        toggle->SetButton(state);
        toggle->SetOnClickAction([weak, handler](bool newState) {
            if (SettingView* view = weak.Get()) (view->*handler)(newState);
        });
    };
    // With no sound manager the music and effects switches show off, while the notification switch
    // below can still ask LocalNotificationManager directly.
    bind(_musicButton, sound != nullptr && sound->IsMusicOn() == 1, &SettingView::OnMusicClick);
    bind(_sfxButton, sound != nullptr && sound->IsSfxOn() == 1, &SettingView::OnSFXClick);
    bind(_notificationButton,
         sound != nullptr ? sound->IsNotificationOn() : LocalNotificationManager::IsNotificationOn(),
         &SettingView::OnNotificationClick);
    LoginManager* login = LoginManager::Instance();
    SetLoginText(login != nullptr && login->IsAnyAccountLogin() ? kLogoutText : kSaveProgressText);
}

void SettingView::OnMusicClick(bool state) {
    // The bus call takes the opposite of the switch: turning music on passes false. The effects
    // and notification handlers negate their state in the same way.
    if (SoundHandler* sound = SoundHandler::Instance()) sound->SetMusicBus(!state, true);
    Toast(state ? "Background music enabled" : "Background music disabled");
}

void SettingView::OnSFXClick(bool state) {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->SetSFXBus(!state, true);
    Toast(state ? "Sound effects enabled" : "Sound effects disabled");
}

void SettingView::OnNotificationClick(bool state) {
    LocalNotificationManager::SetNotificationStatus(!state);
    Toast(state ? "Notifications enabled" : "Notifications disabled");
}

void SettingView::OnCloseButtonClick() {
    ClickSound();
    HideView();
}

// Three outcomes, tested in this order: a logged-in player is logged out, a missing or disabled
// login gives the coming-soon toast, and otherwise the login starts. Testing for an existing login
// first keeps logout reachable even when new logins are disabled.
void SettingView::OnPlatformConnectButtonClick() {
    ClickSound();
    LoginManager* login = LoginManager::Instance();
    if (login != nullptr && login->IsAnyAccountLogin()) {
        if (BackendManager* backend = BackendManager::Instance()) backend->OnLogout();
        return;
    }
    if (login == nullptr || !login->IsLoginActiveAndEnable()) {
        Toast(kComingSoon);
        return;
    }
    // The overlay goes up before the request, and from here on each way out of the login has to
    // hide it, or it would stay over the game.
    if (InGameLoadingView* overlay = GlobalUIManager::GetView<InGameLoadingView>())
        overlay->Show(kConnectingAccount);
    // The answer may come after the popup is destroyed. The view's handler is then skipped, and
    // the overlay is still removed.
    login->Login(LoginType::Platform, [weak = engine::Weak<SettingView>(this)](bool success) {
        if (SettingView* view = weak.Get())
            view->OnPlatformLoginDone(success);
        else
            HideLoadingOverlay();
    });
}

// Success leaves the overlay up on purpose, since the backend step follows; a platform failure
// ends the login here.
void SettingView::OnPlatformLoginDone(bool success) {
    if (!success) {
        Toast(kPlatformLoginFail);
        HideLoadingOverlay();
        return;
    }
    BackendManager* backend = BackendManager::Instance();
    if (backend == nullptr) {
        // A missing backend takes the ordinary failure path, which hides the overlay and shows the
        // failure toast.
        OnBackendLoginDone(false);
        return;
    }
    backend->LoginToBackend(LoginType::Platform, [weak = engine::Weak<SettingView>(this)](bool done) {
        if (SettingView* view = weak.Get())
            view->OnBackendLoginDone(done);
        else
            HideLoadingOverlay();
    });
}

void SettingView::OnBackendLoginDone(bool success) {
    // Both results end the login, so the overlay goes before they are told apart.
    HideLoadingOverlay();
    if (!success) {
        // The suffix begins with a space, so it can follow the service name directly.
        Toast(std::string(BackendManager::SERVICE_NAME) + kBackendLoginFailSuffix);
        return;
    }
    Toast(kLoginSuccess);
    SetLoginText(kLogoutText);
}

void SettingView::OnContactUsButtonClick() {
    ClickSound();
    engine::Application::OpenURL("mailto:" + Constants::GAME_EMAIL_ADDRESS());
}

// The settings close before the rating popup is requested, and its callback brings them back
// through ShowView, which means through the queue again.
void SettingView::OnRateUsButtonClick() {
    HideView();
    ClickSound();
    RateUsManager* rateUs = RateUsManager::Instance();
    if (rateUs == nullptr) {
        engine::Log::Warning("[Settings] no rate-us manager");
        return;
    }
    rateUs->ShowRateUsPopUpFromSettings([weak = engine::Weak<SettingView>(this)] {
        if (SettingView* view = weak.Get()) view->ShowView();
    });
}

void SettingView::OnPrivacyPolicyButtonClick() {
    engine::Application::OpenURL(Constants::PRIVACY_POLICY_URL());
    ClickSound();
}

void SettingView::OnLanguageButtonClick() {
    Toast(kComingSoon);
    ClickSound();
}

// Shows the message at the view's own position, or writes it to the log when there is no toast
// handler.
void SettingView::Toast(const std::string& message) {
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(transform().position(), nullptr, message);
    else
        engine::Log::Info("[Settings] " + message);
}

void SettingView::SetLoginText(const std::string& text) {
    if (engine::Text* label = loginText.Get()) label->SetText(text);
}

SettingView& SettingView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("SettingView", canvas);
    SettingView& view = root.AddComponent<SettingView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<SettingView> weak(&view);
    // Turns a member function into a click action that does nothing once the view is gone, so each
    // button below needs just the name of its handler.
    auto on = [weak](void (SettingView::*click)()) -> std::function<void()> {
        return [weak, click] {
            if (SettingView* target = weak.Get()) (target->*click)();
        };
    };
    const engine::Color button = PopupBuilder::kButtonColour;
    const engine::Color quiet = PopupBuilder::kQuietButtonColour;
    engine::GameObject& panel = PopupBuilder::Panel(root, {480.0f, 760.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 330.0f}, {360.0f, 70.0f}, 42.0f).bold = true;
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {195.0f, 330.0f}, {64.0f, 64.0f}, quiet,
                                 on(&SettingView::OnCloseButtonClick));
    // The three rows are 75 units apart. They get no action here; SetButtons supplies state and
    // handler on opening.
    view._musicButton = &PopupBuilder::ToggleRow(panel, "MusicRow", "Music", {0.0f, 240.0f});
    view._sfxButton = &PopupBuilder::ToggleRow(panel, "SfxRow", "Sound Effects", {0.0f, 165.0f});
    view._notificationButton =
        &PopupBuilder::ToggleRow(panel, "NotificationRow", "Notifications", {0.0f, 90.0f});
    // Paired buttons are 196 wide and centred at -102 and 102, so they span -200 to -4 and 4 to
    // 200. That leaves a gap of 8 and lines their outer edges up with the 400-wide buttons further
    // down.
    engine::Button& account =
        PopupBuilder::LabelledButton(panel, "AccountButton", kSaveProgressText, {-102.0f, 5.0f},
                                     {196.0f, 70.0f}, button, on(&SettingView::OnPlatformConnectButtonClick));
    // The label found here is the one SetLoginText rewrites; the text given above is a starting
    // value that the first opening replaces.
    view.loginText = account.gameObject().GetComponentInChildren<engine::Text>(true);
    // The story's name for the player, beside the account it is kept with.
    engine::Button& nameButton = PopupBuilder::LabelledButton(panel, "PlayerNameButton", "Name",
                                                              {102.0f, 5.0f}, {196.0f, 70.0f}, button, {});
    PlayerNameButton& name = nameButton.gameObject().AddComponent<PlayerNameButton>();
    name.playerName = nameButton.gameObject().GetComponentInChildren<engine::Text>(true);
    name.toastTransform = &nameButton.gameObject();
    // This click goes to the name component and not to the settings view. It is added afterwards
    // because the component can be created only once its button exists.
    nameButton.onClick.AddListener(&name, [weak = engine::Weak<PlayerNameButton>(&name)] {
        if (PlayerNameButton* target = weak.Get()) target->OnEditClick();
    });
    PopupBuilder::LabelledButton(panel, "ContactUsButton", "Contact Us", {-102.0f, -85.0f}, {196.0f, 70.0f},
                                 quiet, on(&SettingView::OnContactUsButtonClick));
    PopupBuilder::LabelledButton(panel, "RateUsButton", "Rate Us", {102.0f, -85.0f}, {196.0f, 70.0f}, quiet,
                                 on(&SettingView::OnRateUsButtonClick));
    PopupBuilder::LabelledButton(panel, "PrivacyPolicyButton", "Privacy Policy", {0.0f, -170.0f},
                                 {400.0f, 70.0f}, quiet, on(&SettingView::OnPrivacyPolicyButtonClick));
    PopupBuilder::LabelledButton(panel, "LanguageButton", "Language", {0.0f, -255.0f}, {400.0f, 70.0f}, quiet,
                                 on(&SettingView::OnLanguageButtonClick));
    PopupBuilder::Label(panel, "Version", "Version " + engine::Application::version(), {0.0f, -335.0f},
                        {400.0f, 40.0f}, 20.0f);
    return view;
}

}  // namespace game
