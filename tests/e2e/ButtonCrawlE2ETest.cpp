#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiHitTest.h"
#include "game/MainGame/Features/DailyReward/DailyRewardManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kHome = "GameplayCanvas/HomePanel";
constexpr const char* kPlay = "GameplayCanvas/HomePanel/PlayButton";
constexpr const char* kBoardScreen = "CoreGameplay/BoardCanvas/GameplayView";
constexpr int kCrawlLevel = 6;  // every built feature of the home and the board is open from here

/// One button as the crawl finds it: its path and its place among buttons of the same path.
struct Target {
    std::string path;
    int index = 0;
    bool onBoard = false;
};

void ForEachObject(engine::World& world, const std::function<void(engine::GameObject&)>& visit) {
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        visit(object);
        for (engine::GameObject* child : object.Children())
            walk(*child);
    };
    for (const std::unique_ptr<engine::Scene>& scene : world.scenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            walk(*root);
    for (engine::GameObject* root : world.DontDestroyScene().GetRootGameObjects())
        walk(*root);
}

bool IsWithin(const engine::GameObject* object, const engine::GameObject& ancestor) {
    for (; object != nullptr; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

/// The active, interactable buttons a tap at their centre reaches, in tree order.
std::vector<std::pair<std::string, engine::GameObject*>> ReachableButtons(engine::Harness& harness) {
    std::vector<std::pair<std::string, engine::GameObject*>> found;
    ForEachObject(harness.world(), [&](engine::GameObject& object) {
        engine::Button* button = object.GetComponent<engine::Button>();
        if (button == nullptr || !button->enabled() || !button->IsInteractable()) return;
        engine::ObjectView view = harness.Inspect(object);
        if (!view.rect) return;
        std::vector<engine::Graphic*> hits = engine::UiHitTest::RaycastAll(view.rect->Centre());
        if (hits.empty() || !IsWithin(&hits.front()->gameObject(), object)) return;
        found.emplace_back(object.Path(), &object);
    });
    return found;
}

/// What a player can see: the active objects with their texts, and the wallet.
std::set<std::string> Observe(engine::Harness& harness) {
    std::set<std::string> seen;
    const engine::json::Value tree = harness.DumpTree();  // kept: the loop reads into it
    for (const engine::json::Value& item : tree["objects"]) {
        std::string line = item["path"].get<std::string>() + (item["active"].get<bool>() ? "" : " (off)");
        if (item.contains("text")) line += " = " + item["text"].get<std::string>();
        seen.insert(line);
    }
    if (game::DataManager* wallet = game::DataManager::Instance())
        for (const char* id : {game::CurrencyConstants::COIN, game::CurrencyConstants::GEM,
                               game::CurrencyConstants::ENERGY, game::CurrencyConstants::XP_POINT,
                               game::CurrencyConstants::XP_LEVEL, game::CurrencyConstants::NOTE})
            seen.insert(std::string("wallet ") + id + " = " + std::to_string(wallet->GetRewardValue(id)));
    return seen;
}

/// From the home and the board, with every built feature open, a tap on any
/// button a player can reach must change something the player can see.
class ButtonCrawlE2ETest : public GameRun {
protected:
    /// Waits for the home to take taps.
    bool ReachHome(engine::Harness& run) {
        for (double waited = 0; waited < 20.0; waited += 0.1) {
            engine::GameObject* home = run.world().FindByPath(kHome);
            if (home != nullptr && home->activeInHierarchy() && !Covered(run)) {
                run.RunGameSeconds(0.7);  // the home ignores its first half second
                return true;
            }
            run.RunGameSeconds(0.1);
        }
        return false;
    }

    bool ReachBoard(engine::Harness& run) {
        ScreenTap(run, kPlay);
        for (double waited = 0; waited < 15.0; waited += 0.1) {
            engine::GameObject* screen = run.world().FindByPath(kBoardScreen);
            if (screen != nullptr && screen->activeInHierarchy() && !Covered(run)) {
                run.RunGameSeconds(2.5);  // the back button wakes a moment after the board
                return true;
            }
            run.RunGameSeconds(0.1);
        }
        return false;
    }

    /// The loading or the transition screen still stands.
    static bool Covered(engine::Harness& run) {
        for (const char* path : {"GlobalCanvas/LoadingView", "GlobalCanvas/TransitionView"}) {
            engine::GameObject* screen = run.world().FindByPath(path);
            if (screen != nullptr && screen->activeInHierarchy()) return true;
        }
        return false;
    }

    static void ScreenTap(engine::Harness& run, const std::string& path) {
        engine::ScreenRect rect;
        std::string why;
        if (run.Locate(path, rect, why)) run.Tap(rect.Centre());
    }

    /// Closes every popup that stands over the screen by its own buttons, so
    /// the saved state starts on the bare home or board.
    void CloseOpenPopups(engine::Harness& run) {
        for (int round = 0; round < 8; ++round) {
            bool closed = false;
            ForEachObject(run.world(), [&](engine::GameObject& object) {
                if (closed) return;
                game::BaseView* view = object.GetComponent<game::BaseView>();
                if (view == nullptr || !view->IsPopup() || !view->IsActive()) return;
                view->HideView();
                closed = true;
            });
            run.RunGameSeconds(0.6);
            if (!closed) return;
        }
    }

    /// The saved state every tap starts from: the crawl level, a full wallet,
    /// the starting board seen once (its new sources announced) and the home.
    void MakeSavedState() {
        ASSERT_TRUE(ReachHome(*harness));
        game::DataManager* wallet = game::DataManager::Instance();
        ASSERT_NE(wallet, nullptr);
        wallet->AddRewardValue(game::CurrencyConstants::XP_LEVEL, kCrawlLevel - 1, true);
        wallet->AddRewardValue(game::CurrencyConstants::COIN, 5000, true);
        wallet->AddRewardValue(game::CurrencyConstants::GEM, 500, true);
        ASSERT_TRUE(ReachBoard(*harness));
        // As a level-up would: today's calendar, which waits for the home, is closed there below.
        if (game::DailyRewardManager* reward = game::DailyRewardManager::Instance()) reward->Initialize();
        CloseOpenPopups(*harness);
        harness->Key("Escape");  // the board's back: home again
        harness->RunGameSeconds(4.0);
        CloseOpenPopups(*harness);
        harness.reset();
        std::filesystem::copy(data / "save", data / "base", std::filesystem::copy_options::recursive);
    }

    std::unique_ptr<engine::Harness> Fresh(int copy) {
        std::filesystem::path folder = data / ("copy" + std::to_string(copy));
        std::filesystem::copy(data / "base", folder, std::filesystem::copy_options::recursive);
        engine::RunnerOptions fresh = options;
        fresh.dataDir = folder.string();
        auto run = std::make_unique<engine::Harness>(fresh);
        run->Start(game::SceneManager::kStartUpScene);
        return run;
    }

    /// The reachable buttons of the saved state at the home, or on the board.
    std::vector<Target> Targets(bool onBoard, int& copies) {
        std::unique_ptr<engine::Harness> run = Fresh(copies++);
        std::vector<Target> targets;
        if (!ReachHome(*run) || (onBoard && !ReachBoard(*run))) {
            ADD_FAILURE() << "the saved state does not reach " << (onBoard ? "the board" : "the home");
            return targets;
        }
        std::map<std::string, int> seen;
        for (const auto& [path, object] : ReachableButtons(*run))
            targets.push_back({path, seen[path]++, onBoard});
        return targets;
    }

    /// Taps the target on a fresh copy; true when something the player sees changed.
    bool TapChangesSomething(const Target& target, int copy, std::string& why) {
        std::unique_ptr<engine::Harness> run = Fresh(copy);
        if (!ReachHome(*run) || (target.onBoard && !ReachBoard(*run))) {
            why = "the saved state did not reach its screen";
            return false;
        }
        engine::GameObject* button = nullptr;
        int index = 0;
        for (const auto& [path, object] : ReachableButtons(*run))
            if (path == target.path && index++ == target.index) button = object;
        if (button == nullptr) {
            why = "not reachable on this copy";
            return false;
        }
        // Texts that move by themselves (countdowns, tips) are not the tap's doing.
        std::set<std::string> before = Observe(*run);
        run->RunGameSeconds(1.0);
        std::set<std::string> settled = Observe(*run);
        std::set<std::string> noisy;
        for (const std::string& line : before)
            if (!settled.count(line)) noisy.insert(line.substr(0, line.find(" = ")));
        run->Tap(run->Inspect(*button).rect->Centre());
        run->RunGameSeconds(1.5);
        std::set<std::string> after = Observe(*run);
        auto quiet = [&](const std::string& line) { return !noisy.count(line.substr(0, line.find(" = "))); };
        for (const std::string& line : after)
            if (!settled.count(line) && quiet(line)) return true;
        for (const std::string& line : settled)
            if (!after.count(line) && quiet(line)) return true;
        why = "nothing observable changed (frame " + std::to_string(run->world().time().frameCount) +
              ", scale " + std::to_string(run->world().time().timeScale) + ")";
        return false;
    }
};

TEST_F(ButtonCrawlE2ETest, EveryReachableButtonOfTheHomeAndTheBoardDoesSomething) {
    MakeSavedState();
    int copies = 0;
    std::vector<Target> targets = Targets(false, copies);
    std::vector<Target> board = Targets(true, copies);
    targets.insert(targets.end(), board.begin(), board.end());
    ASSERT_GT(targets.size(), 8u);
    std::set<std::string> tapped;
    for (const Target& target : targets) {
        // The board's screen lists the home's top bar again: tap each place once per screen.
        std::string key =
            (target.onBoard ? "board " : "home ") + target.path + "#" + std::to_string(target.index);
        if (!tapped.insert(key).second) continue;
        SCOPED_TRACE(key);
        std::string why;
        EXPECT_TRUE(TapChangesSomething(target, copies++, why)) << why;
    }
}

}  // namespace
