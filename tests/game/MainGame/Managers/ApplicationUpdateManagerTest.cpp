#include "game/MainGame/Managers/ApplicationUpdateManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/RemoteConfig/ApplicationUpdateConfig.h"
#include "game/MainGame/UI/SystemPopups/ApplicationUpdateView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// The build check as the start-up runs it: the prompt in its registry, the
/// remote record on its own object, and the manager switched on with a
/// Manual loader once the record holds the case's text.
class ApplicationUpdateManagerTest : public EngineWorldTest {
protected:
    ApplicationUpdateManagerTest() {
        Spawn<StackHandler>("Stack");
        Spawn<QueueHandler>("Queue");
        engine::GameObject& promptObject = engine::GameObject::Create("Prompt");
        promptObject.SetActive(false);
        prompt = &promptObject.AddComponent<ApplicationUpdateView>();
        later = &engine::GameObject::Create("Later", &promptObject);
        prompt->updateLater = later;
        GameplayUIManager& views = Spawn<GameplayUIManager>("Views");
        views.views = {prompt};
        views.MapViews();
        config = &Spawn<ApplicationUpdateConfig>("RemoteConfig");
    }

    /// Starts the check with the record's text; the manager's loader.
    ManagerInstanceLoader& Check(const std::string& text) {
        config->Init(text);
        engine::GameObject& object = engine::GameObject::Create("Updates");
        object.SetActive(false);
        ManagerInstanceLoader& loader = object.AddComponent<ManagerInstanceLoader>();
        loader.loadingType = LoadingType::Manual;
        object.AddComponent<ApplicationUpdateManager>().config = config;
        object.SetActive(true);
        RunFrames(1);
        return loader;
    }

    ApplicationUpdateView* prompt = nullptr;
    engine::GameObject* later = nullptr;
    ApplicationUpdateConfig* config = nullptr;
};

TEST_F(ApplicationUpdateManagerTest, DefaultTextIsParsedOnWakeSoTheCheckAlwaysHasValues) {
    EXPECT_EQ(config->configData.latestVersion, 40);
    EXPECT_EQ(config->configData.minimumRequiredVersion, 40);
    EXPECT_FALSE(config->configData.isEnable);
    config->Init("not json");  // a bad remote text keeps what the record held
    EXPECT_EQ(config->configData.latestVersion, 40);
}

TEST_F(ApplicationUpdateManagerTest, RemoteBuildsDecidePromptLaterButtonAndWhetherStartUpGoesOn) {
    struct Case {
        const char* text;
        bool prompt;
        bool laterButton;
        bool goesOn;
    } cases[] = {
        {R"({"isEnable":true,"latestVersion":41,"minimumRequiredVersion":40})", true, true, false},
        {R"({"isEnable":true,"latestVersion":41,"minimumRequiredVersion":41})", true, false, false},
        {R"({"isEnable":false,"latestVersion":99,"minimumRequiredVersion":99})", false, false, true},
        {R"({"isEnable":true,"latestVersion":40,"minimumRequiredVersion":41})", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ManagerInstanceLoader& loader = Check(c.text);
        EXPECT_EQ(prompt->IsActive(), c.prompt);
        if (c.prompt) {
            EXPECT_EQ(later->activeSelf(), c.laterButton);
        }
        EXPECT_EQ(loader.loaded, c.goesOn);
        if (c.prompt) {
            prompt->OnBackClick();  // the back key acts like the later button, when there is one
            RunFrames(1);
            EXPECT_EQ(loader.loaded, c.laterButton);
            EXPECT_EQ(prompt->IsActive(), !c.laterButton);
            if (prompt->IsActive()) prompt->HideView();
        }
        engine::DestroyImmediate(loader.gameObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace game
