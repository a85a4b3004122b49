/*
 * Boots a scene with a wallet, the top bar that displays it and an opaque popup canvas, and checks
 * the bar through the tree's texts and the pixels of screenshots. Build fills the wallet through
 * AddHandler, registers the bar and leaves the popup in builtPopup for the tests. The fixture
 * starts the scene, fetches the bar from the registry and calls Init on it before a test begins.
 * One test adds coins and reads the counter during and after its animation; the other lifts a
 * counter over the popup and lowers it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"
#include "engine/files/TempFolder.h"
#include "engine/render/Sprite.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiSystem.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/FX/CounterAnimation.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Reward/Managers/DataManagers/CurrencyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/EnergyDataHandler.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UI/TopBar/TopBarTemplate.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace {

constexpr int kBuildIndex = 43;
// In bytes this is about 26, 128, 230. The coin plate is near 217, 166, 38, so red and blue tell
// clearly which of the two a pixel shows.
const engine::Color kPopup(0.10f, 0.50f, 0.90f, 1.0f);
// Build is only handed the scene, so the popup reaches the tests through this variable. The weak
// handle does not keep it alive after the scene is gone.
engine::Weak<engine::GameObject> builtPopup;  // the hidden popup of the last build

// Works for handler types that have a rewardIdHelperSO, here currency and energy, and makes the
// new handler known to the wallet.
template <class H>
void AddHandler(engine::GameObject& object, game::DataManager& wallet,
                std::initializer_list<std::pair<const char*, int>> ids) {
    H& handler = object.AddComponent<H>();
    // Ids and amounts go into two lists matched by position, so both must grow together: "Gem" is
    // at index 1 of the ids, and its 25 at index 1 of the amounts.
    for (const auto& [rewardId, amount] : ids) {
        handler.rewardIdHelperSO.rewardIds.emplace_back(rewardId);
        handler.rewardIdHelperSO.defaultValue.push_back(amount);
    }
    // The wallet only points to the handler, which belongs to the object. Build passes the
    // wallet's own object, so both live equally long.
    wallet._dataHandlers.emplace_back(&handler);
}

/// The wallet and its counters, a home canvas holding the top bar made by
/// its template, and a full-screen popup canvas, hidden.
void Build(engine::Scene& scene) {
    engine::GameObject& managers = engine::GameObject::CreateInScene("Managers", scene);
    // Inactive until the end of Build, when the handlers, the animation link and the registered
    // view are all in place.
    managers.SetActive(false);
    managers.AddComponent<game::UIRewardUpdater>();
    game::AnimationHandler& animations = managers.AddComponent<game::AnimationHandler>();
    animations.counterAnimation = &managers.AddComponent<game::CounterAnimation>();
    game::GameplayUIManager& registry = managers.AddComponent<game::GameplayUIManager>();
    game::DataManager& wallet = managers.AddComponent<game::DataManager>();
    AddHandler<game::CurrencyDataHandler>(
        managers, wallet, {{"Coin", 100}, {"Gem", 25}, {"Note", 7}, {"XP Point", 0}, {"XP Level", 3}});
    AddHandler<game::EnergyDataHandler>(managers, wallet, {{"Energy", 42}});
    engine::GameObject& saves = engine::GameObject::CreateInScene("Saves", scene);
    saves.SetActive(false);
    saves.AddComponent<game::ManagerInstanceLoader>().loadingType = game::LoadingType::Manual;
    saves.AddComponent<game::MainDataManager>();

    engine::GameObject& home = engine::GameObject::CreateInScene("Home", scene);
    home.AddComponent<engine::RectTransform>();
    home.AddComponent<engine::Canvas>();
    home.AddComponent<engine::CanvasScaler>();
    engine::GameObject& bar = engine::Instantiate(game::TopBarTemplate::Make(), &home);
    // The fixture fetches the bar with GetView, so this copy of the template, not the template
    // itself, has to be registered.
    registry.views = {bar.GetComponent<game::TopBar>()};

    engine::GameObject& popup = engine::GameObject::CreateInScene("Popup", scene);
    popup.AddComponent<engine::RectTransform>();
    // The home canvas keeps its default order, so 100 puts the popup in front of the bar unless a
    // counter is lifted.
    popup.AddComponent<engine::Canvas>().sortingOrder = 100;
    popup.AddComponent<engine::Image>().color = kPopup;
    popup.SetActive(false);
    builtPopup = &popup;

    // The wallet's managers are switched on before the saves object.
    managers.SetActive(true);
    saves.SetActive(true);
}

class TopBarE2ETest : public ::testing::Test {
protected:
    TopBarE2ETest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register(kBuildIndex, "TopBar", Build);
        harness = std::make_unique<engine::Harness>(options);
        // Set before the scene starts, so that the first layout already uses the real screen size.
        engine::UiSystem::Get().SetScreenSize(static_cast<float>(engine::Screen::width()),
                                              static_cast<float>(engine::Screen::height()));
        harness->AddDrawer(10, [](engine::Painter& painter) { engine::UiDrawer::DrawAll(painter); });
        // Copies an object's screen rectangle and text into its view: TextOf reads the text from
        // the dump, and PlateOf needs the rectangle.
        harness->AddProbe([](engine::GameObject& object, engine::ObjectView& view) {
            if (engine::RectTransform* rect = object.GetComponent<engine::RectTransform>()) {
                engine::Rect screen = rect->ScreenRect();
                view.rect = engine::ScreenRect{screen.x, screen.y, screen.width, screen.height};
            }
            if (engine::Text* text = object.GetComponent<engine::Text>()) view.text = text->text();
        });
        harness->Start(kBuildIndex);
        // The scene gets one frame before the bar is fetched and initialised, and another after
        // Init, so a test starts with the amounts on display.
        harness->RunFrames(1);
        bar = game::GameplayUIManager::GetView<game::TopBar>();
        bar->Init();
        harness->RunFrames(1);
    }
    ~TopBarE2ETest() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    // An object without text gives an empty string, while a missing one gives a marker naming the
    // path, so the two can be told apart in a failure.
    std::string TextOf(const std::string& path) {
        engine::json::Value tree = harness->DumpTree();  // kept: the loop reads into it
        for (const auto& item : tree["objects"])
            if (item["path"] == path) return item.value("text", "");
        return "<missing " + path + ">";
    }

    /// A shot's pixel near the lower right corner of an object's rect, clear of its icon and number.
    // A point of the counter's plate clear of its icon, amount and plus: the
    // round right end, a little above the middle.
    engine::Color32 PlateOf(const std::string& shot, const std::string& path) {
        engine::ScreenRect rect;
        std::string why;
        // A helper that returns a value cannot use ASSERT, so a failed lookup is only recorded as
        // a failure here.
        EXPECT_TRUE(harness->Locate(path, rect, why)) << why;
        engine::SpritePtr image = engine::Sprite::LoadPng(shot, shot);
        // The point lies 8 pixels inside the right edge and 4 above the middle; y grows upwards in
        // the rectangle.
        int x = static_cast<int>(rect.x + rect.width - 8);
        int y = static_cast<int>(rect.y + rect.height / 2 + 4);
        // Image rows count from the top while the rectangle's y counts from the bottom, hence the
        // flip: in a 960 pixel high shot, y 900 is row 59.
        return image->ReadPixel(x, image->Height() - 1 - y);
    }

    // Returns the full path, ready to be handed to PlateOf.
    std::string Shot(const std::string& name) {
        std::string file = (data / name).string();
        EXPECT_TRUE(harness->Screenshot(file));
        return file;
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
    // Belongs to the scene and is valid only while the harness lives; the constructor sets it once
    // the scene has started.
    game::TopBar* bar = nullptr;
};

TEST_F(TopBarE2ETest, TheHomesTopBarShowsTheWalletAndFollowsItsChanges) {
    // The data folder is new, so these are the default amounts given to the handlers in Build.
    EXPECT_EQ(TextOf("Home/TopBar/Coin/Amount"), "100");
    EXPECT_EQ(TextOf("Home/TopBar/Gem/Amount"), "25");
    EXPECT_EQ(TextOf("Home/TopBar/Note/Amount"), "7");
    EXPECT_EQ(TextOf("Home/TopBar/Energy/Amount"), "42");
    EXPECT_EQ(TextOf("Home/TopBar/Xp/Level"), "3");
    std::string home = Shot("home.png");
    engine::Color32 coin = PlateOf(home, "Home/TopBar/Coin");
    // With a tolerance of 16, red passes from 201 to 233, far from the popup's 26.
    EXPECT_NEAR(coin.r, 217, 16);  // the plate's colour, shaded by the skin
    EXPECT_NEAR(coin.g, 166, 16);
    EXPECT_NEAR(coin.b, 38, 16);

    game::DataManager::Instance()->AddRewardValue("Coin", 60, true);
    ASSERT_TRUE(harness->Run({R"({"op":"wait","seconds":0.5})"}).ok);
    // The counter must be strictly between 100 and 160 after 0.5 s, which shows that it counts up
    // instead of jumping. A further 0.6 s has to be enough to reach the end.
    int halfway = std::stoi(TextOf("Home/TopBar/Coin/Amount"));
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 160);
    ASSERT_TRUE(harness->Run({R"({"op":"wait","seconds":0.6})"}).ok);
    EXPECT_EQ(TextOf("Home/TopBar/Coin/Amount"), "160");
}

TEST_F(TopBarE2ETest, AHighlightedCounterDrawsAboveAPopupAndGoesBackUnderIt) {
    engine::GameObject* popup = builtPopup.Get();
    // The popup is used through the pointer next, so an empty handle has to end the test.
    ASSERT_NE(popup, nullptr);
    popup->SetActive(true);
    // The third flag is the coin's: the checks below find its plate lifted and the gem's still
    // covered. Passing false for all five puts it back.
    bar->SetTopBarButtons(false, false, true, false, false);
    // The changed drawing order needs a frame before the shot is taken.
    harness->RunFrames(1);
    std::string lifted = Shot("lifted.png");
    bar->SetTopBarButtons(false, false, false, false, false);
    harness->RunFrames(1);
    std::string back = Shot("back.png");

    engine::Color32 coin = PlateOf(lifted, "Home/TopBar/Coin");
    EXPECT_NEAR(coin.r, 217, 16);
    EXPECT_NEAR(coin.g, 166, 16);
    // Same point, second shot: now the popup's red and blue show where the plate was.
    engine::Color32 covered = PlateOf(back, "Home/TopBar/Coin");
    EXPECT_NEAR(covered.r, 26, 3);
    EXPECT_NEAR(covered.b, 230, 3);
    // The gem counter was never lifted: under the popup in both.
    EXPECT_NEAR(PlateOf(lifted, "Home/TopBar/Gem").b, 230, 3);
}

}  // namespace
