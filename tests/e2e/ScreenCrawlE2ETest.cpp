#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/LiveEventRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

struct Size {
    int width;
    int height;
};
constexpr Size kSizes[] = {{540, 960}, {720, 1280}};

engine::json::Value Bank() {
    auto trade = [](int capacity, int gems) {
        return engine::json::Value{{"maxRewardCount", capacity},
                                   {"taskConfigData",
                                    {{"taskID", 6},
                                     {"taskTotalProgress", 1},
                                     {"rewardPlayerData", {{"rewardId", "Gem"}, {"quantity", gems}}}}}};
    };
    return {{"isBonusBankEnabled", true},
            {"unlockLevel", 1},
            {"claimTime", 72},
            {"freeRewardData", trade(20, 10)},
            {"iapRewardData", trade(30, 15)}};
}

/// The remote texts of one started game: which live events and features run.
struct EventSet {
    const char* name;
    engine::json::Value texts;
};

std::vector<EventSet> EventSets() {
    const char* weekRun = R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":72})";
    return {
        {"balloons-halloween-plates-bank",
         {{"balloonriseconfig", weekRun},
          {"halloweenconfig",
           R"({"active":true,"unlockLevel":1,"duration":7,"startDate":"2024-04-30T00:00:00"})"},
          {"hotplateconfig",
           R"({"isEnable":true,"unlockAtLevel":1,"replayTicketPrice":1,"replayGemPrice":20,"dayResetHour":6,"gemRevivePriceList":[10,20,40]})"},
          {"bonusbankconfig", engine::json::Dump(Bank())}}},
        {"dogs-mania-trucks",
         {{"dogrescueconfig",
           R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":48})"},
          {"mergemaniaconfig", weekRun},
          {"foodtruckconfig",
           R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":72,"announcementHour":24})"}}},
    };
}

struct CrawlCase {
    Size size;
    int events;  // index into EventSets()
};

std::string CaseName(const CrawlCase& crawl) {
    std::string name = std::string(EventSets()[crawl.events].name) + "_" + std::to_string(crawl.size.width) +
                       "x" + std::to_string(crawl.size.height);
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

/// Every screen a player reaches, opened in a game with a set of live events
/// switched on by the remote text, at the phone sizes the game ships for:
/// what the events open by themselves at the home, each button of the home's
/// event and feature columns, each button of the board's side strip, then
/// every popup of the game's and the board's registries not met on the way.
class ScreenCrawlE2ETest : public LiveEventRun, public ::testing::WithParamInterface<CrawlCase> {
protected:
    ScreenCrawlE2ETest() : LiveEventRun(EventSets()[GetParam().events].texts) {}

    /// Views of both registries open now, the home and the wallet strip aside.
    static std::vector<game::BaseView*> OpenViews() {
        std::vector<game::BaseView*> open;
        auto collect = [&](const std::vector<engine::Weak<game::BaseView>>& views) {
            for (const engine::Weak<game::BaseView>& entry : views)
                if (game::BaseView* view = entry.Get();
                    view != nullptr && view->IsActive() && view->IsPopup())
                    open.push_back(view);
        };
        if (game::GameplayUIManager* views = game::GameplayUIManager::Instance()) collect(views->views);
        if (game::CoreUIManager* views = game::CoreUIManager::Instance()) collect(views->views);
        return open;
    }
    /// Checks the screen as it stands, and notes the views it shows as met.
    void Check(const std::string& screen) {
        screen_checks::ExpectWhole(harness->DumpTree(), screen);
        // With BLOOMVALE_SHOTS naming a folder, each screen is left there to be looked at.
        if (const char* keep = std::getenv("BLOOMVALE_SHOTS"); keep != nullptr && *keep != '\0') {
            std::string file = CaseName(GetParam()) + "-" + std::to_string(++shots) + "-" + screen + ".png";
            for (char& c : file)
                if (c == ' ' || c == ':' || c == '/') c = '_';
            harness->Screenshot(std::filesystem::path(keep) / file);
        }
        for (game::BaseView* view : OpenViews())
            met.insert(view);
    }
    /// Closes every open popup, the newest first, and lets the closing play.
    void CloseAll() {
        for (int round = 0; round < 6; ++round) {
            std::vector<game::BaseView*> open = OpenViews();
            if (open.empty()) return;
            open.back()->HideView();
            harness->RunGameSeconds(0.6);
        }
    }
    /// What the game opens by itself (start popups, dialogues, the daily
    /// calendar), each checked as it shows and closed.
    void CrawlWhatOpensItself(const std::string& where) {
        double quiet = 0.0;
        for (int shown = 0; shown < 20 && quiet < 3.0;) {
            harness->RunGameSeconds(0.5);
            std::vector<game::BaseView*> open = OpenViews();
            if (open.empty()) {
                quiet += 0.5;
                continue;
            }
            quiet = 0.0;
            harness->RunGameSeconds(1.0);
            open = OpenViews();
            if (open.empty()) continue;
            Check(where + ": " + engine::ShortTypeNameOf(*open.back()));
            if (auto* dialogue = dynamic_cast<game::DialogueView*>(open.back()))
                dialogue->OnSkipButtonClick();
            else
                open.back()->HideView();
            ++shown;
        }
    }
    /// Taps each live button under the object at path, one at a time, and
    /// checks what it opens; a button on the board that leads to the home
    /// (the story's) is followed back onto the board.
    void CrawlButtonsUnder(const std::string& where, const std::string& path) {
        const bool onBoard = game::BoardManager::Instance() != nullptr;
        engine::GameObject* column = harness->world().FindByPath(path);
        if (column == nullptr) return;
        std::vector<std::string> names;
        for (engine::GameObject* child : column->Children())
            if (child->activeInHierarchy()) names.push_back(child->name());
        for (const std::string& name : names) {
            const std::string button = path + "/" + name;
            if (!Active(button)) continue;
            engine::ScriptResult tapped = harness->Run({R"({"op":"tap","path":")" + button + R"("})"});
            if (!tapped.ok) continue;  // a counter or a locked button that takes no tap
            harness->RunGameSeconds(1.5);
            Check(where + ": " + name);
            CrawlInfoButtons(where + ": " + name);
            CloseAll();
            if (onBoard && game::BoardManager::Instance() == nullptr) {
                EnterFromHome();
                CloseAll();
            }
        }
    }
    /// The "i" of each open view: its event's rules, checked, then put away by the back key.
    void CrawlInfoButtons(const std::string& screen) {
        for (game::BaseView* view : OpenViews()) {
            engine::GameObject* info = view->gameObject().Find("Panel/InfoButton");
            if (info == nullptr || !info->activeInHierarchy()) continue;
            if (!harness->Run({R"({"op":"tap","path":")" + info->Path() + R"("})"}).ok) continue;
            harness->RunGameSeconds(1.0);
            Check(screen + " info");
            harness->Run({R"({"op":"key","name":"Escape"})"});
            harness->RunGameSeconds(0.6);
        }
    }
    /// Every popup of the registries not met yet, opened on its own.
    template <class Registry>
    void CrawlTheRest(const std::string& where) {
        Registry* registry = Registry::Instance();
        if (registry == nullptr) return;
        std::vector<engine::Weak<game::BaseView>> views = registry->views;
        for (const engine::Weak<game::BaseView>& entry : views) {
            game::BaseView* view = entry.Get();
            if (view == nullptr || met.contains(view) || !view->IsPopup() || Skipped(*view)) continue;
            view->ShowView();
            harness->RunGameSeconds(1.0);
            if (!view->IsActive()) continue;  // it has nothing to show now
            Check(where + ": " + engine::ShortTypeNameOf(*view));
            CrawlInfoButtons(where + ": " + engine::ShortTypeNameOf(*view));
            CloseAll();
        }
    }
    /// The developers' panels are no player's screens.
    static bool Skipped(game::BaseView& view) {
        const std::string name = engine::ShortTypeNameOf(view);
        return name.find("Debug") != std::string::npos || name.find("Cheat") != std::string::npos;
    }

    std::set<game::BaseView*> met;
    int shots = 0;
};

TEST_P(ScreenCrawlE2ETest, EveryScreenAPlayerReachesShowsItsTextsAndButtonsWholeOnTheScreen) {
    // A level-14 player, so that every daily feature is open; the events start with the next start.
    Start(true);
    game::DataManager::SetExperienceLevel(14);
    Start(true);
    harness->Resize(GetParam().size.width, GetParam().size.height);
    harness->RunGameSeconds(0.5);

    CrawlWhatOpensItself("home");
    CloseAll();
    Check("home");
    CrawlButtonsUnder("home", "GameplayCanvas/HomePanel/LiveEventColumn/Content");
    CrawlButtonsUnder("home", "GameplayCanvas/HomePanel/DailyFeatureColumn/Content");
    CrawlTheRest<game::GameplayUIManager>("home");

    EnterFromHome();
    CrawlWhatOpensItself("board");
    CloseAll();
    Check("board");
    CrawlButtonsUnder("board", "CoreGameplay/BoardCanvas/GameplayView/Places/SideStrip");
    CrawlTheRest<game::CoreUIManager>("board");
}

std::vector<CrawlCase> Cases() {
    std::vector<CrawlCase> cases;
    for (int events = 0; events < static_cast<int>(EventSets().size()); ++events)
        for (Size size : kSizes)
            cases.push_back({size, events});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EventSetsAtPhoneSizes, ScreenCrawlE2ETest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<CrawlCase>& info) {
                             return CaseName(info.param);
                         });

}  // namespace
