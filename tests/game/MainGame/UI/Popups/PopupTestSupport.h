/*
 * Builds the game's whole popup layer for tests and gives them helpers to act as the player.
 * PopupRun is one session: managers and views are wired up while the managers are inactive, then
 * woken together. PopupTest owns what outlasts a session, such as preferences, data folder and
 * backend, installs them globally and then starts a run. Calling NewRun again ends the session and
 * begins another over the same saved data. The helpers press buttons by path, feed the back key,
 * step time and read texts, toasts and saved settings.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/files/DataFolder.h"
#include "engine/files/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/PlatformSignInService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/CloudDataSaveing/BackendManager.h"
#include "game/MainGame/CloudDataSaveing/DeviceIdLogin.h"
#include "game/MainGame/CloudDataSaveing/LoginManager.h"
#include "game/MainGame/CloudDataSaveing/PlatformLogin.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameInputView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/SoundHandling/SoundSO.h"
#include "game/MainGame/UI/Loading/InGameLoadingView.h"
#include "game/MainGame/UI/Popups/ConfirmationView.h"
#include "game/MainGame/UI/Popups/CreditsView.h"
#include "game/MainGame/UI/Popups/NoAdAvailableView.h"
#include "game/MainGame/UI/QuitGameView.h"
#include "game/MainGame/UI/RateUs/RateUsManager.h"
#include "game/MainGame/UI/RateUs/RateUsView.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/game/MainGame/FX/ToastPictures.h"
#include "tests/game/MainGame/SoundHandling/SoundSession.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/EngineWorld.h"

namespace game::popup_test {

/// One run of the game's popup layer: the sound manager with the default
/// sounds, the view framework, the account and rate-us managers, the toasts
/// and every system popup built from its template on one canvas.
class PopupRun {
public:
    // Audio comes up first, then the managers are created asleep, then the canvas with its views,
    // and the managers wake last, when each reference between them is set.
    PopupRun() {
        engine::AudioSystem::Init(audio, engine::SoundBank::Load(sound_test::ContentRoot()));
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        // Must stay inactive until the last line of this constructor; the login list, the sounds
        // and the view lists are still empty while components are being added.
        managers.SetActive(false);
        managers.AddComponent<GlobalDataSavingManager>();
        managers.AddComponent<AnalyticsManager>().isEnable = true;
        sound = &managers.AddComponent<SoundHandler>();
        sound->_soundSOs =
            SoundSO::LoadAll(engine::ContentFolder(sound_test::ContentRoot()).Open(SoundSO::kContentFile));
        stack = &managers.AddComponent<StackHandler>();
        queue = &managers.AddComponent<QueueHandler>();
        platform = &managers.AddComponent<PlatformLogin>();
        platform->platformSignInConfig = PlatformSignInConfig{};
        DeviceIdLogin& device = managers.AddComponent<DeviceIdLogin>();
        // The device login needs the platform login, so that one is created first. The same two
        // objects then go into the login manager's list, platform ahead of device.
        device.platformLogin = platform;
        login = &managers.AddComponent<LoginManager>();
        login->logins = {{LoginType::Platform, platform}, {LoginType::DeviceId, &device}};
        backend_ = &managers.AddComponent<BackendManager>();
        rateUs = &managers.AddComponent<RateUsManager>();

        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        settings = &SettingView::Template(canvas);
        rateUsView = &RateUsView::Template(canvas);
        quit = &QuitGameView::Template(canvas);
        confirmation = &ConfirmationView::Template(canvas);
        credits = &CreditsView::Template(canvas);
        noAd = &NoAdAvailableView::Template(canvas);
        playerName = &PlayerNameInputView::Template(canvas);
        engine::GameObject& overlayObject = engine::GameObject::Create("InGameLoadingView", &canvas);
        // Kept asleep so that the overlay cannot wake before its text field is assigned two lines
        // further down.
        overlayObject.SetActive(false);
        overlay = &overlayObject.AddComponent<InGameLoadingView>();
        overlay->_loadingText = &overlayObject.AddComponent<engine::Text>();
        // The toast handler sits on the canvas itself, so toasts become siblings of the popups.
        // That is why PopupTest::Toasts filters the children by name.
        toasts = &canvas.AddComponent<ToastMessageHandler>();
        game::testing::GiveToastPictures(*toasts);

        // The popups go to the gameplay manager, the loading overlay to the global one. Both lists
        // have to be filled before the managers wake on the next statement.
        managers.AddComponent<GameplayUIManager>().views = {settings, rateUsView, quit,      confirmation,
                                                            credits,  noAd,       playerName};
        managers.AddComponent<GlobalUIManager>().views = {overlay};
        managers.SetActive(true);
    }
    // Runs before the members are destroyed, so audio shuts down while the world and its sound
    // manager still exist. The recording backend is declared ahead of the world and so outlives
    // it.
    ~PopupRun() { engine::AudioSystem::Shutdown(); }

    BackendManager& backend() { return *backend_; }
    testing_support::EngineWorld& engine() { return world_; }

    // Apart from this backend, the public members are plain pointers to components that the world
    // owns. They dangle once the run ends, so a test must fetch them again after NewRun.
    std::shared_ptr<engine::RecordingBackend> audio = std::make_shared<engine::RecordingBackend>();
    SoundHandler* sound = nullptr;
    StackHandler* stack = nullptr;
    QueueHandler* queue = nullptr;
    LoginManager* login = nullptr;
    PlatformLogin* platform = nullptr;
    RateUsManager* rateUs = nullptr;
    ToastMessageHandler* toasts = nullptr;
    SettingView* settings = nullptr;
    RateUsView* rateUsView = nullptr;
    QuitGameView* quit = nullptr;
    ConfirmationView* confirmation = nullptr;
    CreditsView* credits = nullptr;
    NoAdAvailableView* noAd = nullptr;
    PlayerNameInputView* playerName = nullptr;
    InGameLoadingView* overlay = nullptr;

private:
    // Initialised before the constructor body, which needs a world to create its objects in.
    testing_support::EngineWorld world_;
    BackendManager* backend_ = nullptr;
};

/// Runs the popup layer over one in-memory store and data folder that
/// outlive each run, so a new run is a restart of the game; links opened
/// are recorded instead of leaving the program.
class PopupTest : public ::testing::Test {
protected:
    // Everything global is installed before the first run, because the managers wake inside NewRun
    // and would otherwise start on other storage or services.
    PopupTest() {
        engine::Prefs::Use(store);
        engine::DataFolder::SetOverride(data.Path());
        engine::BackendService::Use(backendService);
        engine::Application::SetUrlOpener([this](const std::string& url) { urls.push_back(url); });
        NewRun();
    }
    // The run ends first, while the store, data folder and backend it uses are still installed.
    // Only then are the globals taken away, so that nothing leaks into the next test.
    ~PopupTest() override {
        run.reset();
        // The opener captured `this`, so it must not stay installed once the fixture is gone.
        engine::Application::SetUrlOpener(nullptr);
        // A quit request is kept outside the run, so one test's press on Yes would still read as
        // requested in the next.
        engine::Application::ClearQuit();
        engine::DataFolder::SetOverride({});
        engine::Prefs::Use(nullptr);
        engine::BackendService::Use(nullptr);
    }

    // Restarts the game over the same saved data. The returned reference, and pointers taken from
    // the earlier run, are valid only until the next call.
    PopupRun& NewRun() {
        engine::PlatformSignInService::SignOut();
        // The old run must be gone before the new one is built. Assigning directly would construct
        // the new run first, and the old destructor would then shut down the audio system the new
        // one had just started.
        run.reset();  // its world's end runs the restart resets
        run = std::make_unique<PopupRun>();
        return *run;
    }

    void RunFrames(int count) { run->engine().RunFrames(count); }
    void Advance(double seconds) { run->engine().Advance(seconds); }
    // A full tap of the key: one frame with it down and one with it up. Without the release, a
    // second call would look like the key still being held.
    void PressBack() {
        engine::Input::FeedKey("Escape", true);
        RunFrames(1);
        engine::Input::FeedKey("Escape", false);
        RunFrames(1);
    }

    /// Presses the button at a path below a view's object, e.g. "Panel/CloseButton".
    static void Press(BaseView& view, const std::string& path) {
        engine::GameObject* object = view.gameObject().Find(path);
        // A fatal assertion in a helper returns only from the helper. The test itself goes on, so
        // its later checks may fail as a consequence of a wrong path.
        ASSERT_NE(object, nullptr) << path;
        engine::Button* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    // A missing object or text comes back as a message holding the path, so a comparison in a test
    // fails with the reason and does not dereference null.
    static std::string TextAt(BaseView& view, const std::string& path) {
        engine::GameObject* object = view.gameObject().Find(path);
        if (object == nullptr) return "no object " + path;
        engine::Text* text = object->GetComponentInChildren<engine::Text>(true);
        return text == nullptr ? "no text at " + path : text->text();
    }

    /// The messages of the toasts on screen, oldest first.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> messages;
        for (engine::GameObject* child : run->toasts->gameObject().Children()) {
            // The popups hang on the same canvas; only objects named "Toast" count.
            if (child->name() != "Toast") continue;
            if (engine::Text* text = child->GetComponentInChildren<engine::Text>(true))
                messages.push_back(text->text());
        }
        return messages;
    }

    // Reads the stored preference and not the settings view, so a test sees what was really saved
    // and what a restart would find.
    SettingAndProfileConfig Saved() const {
        return engine::json::Read<SettingAndProfileConfig>(
            engine::Prefs::GetString("SettingAndProfileConfig"));
    }
    /// The names of the first analytics service's events so far.
    std::vector<std::string> EventNames() const { return analytics.EventNames(); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    engine::TempFolder data;
    std::shared_ptr<engine::LocalBackend> backendService =
        std::make_shared<engine::LocalBackend>("bloomvale");
    AnalyticsRecorder analytics;
    std::vector<std::string> urls;
    // The only member rebuilt during a test. It is declared last, after the things it uses.
    std::unique_ptr<PopupRun> run;
};

}  // namespace game::popup_test
