#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

// Scenario 1 with every room and character task done: only the reveal and the next episode are left.
constexpr const char* kAllButTheReveal =
    R"({"scenariosData":[{"IsUnlocked":true,"IsCompleted":false,"currentDefaultAnimationProgress":0.0,)"
    R"("characterSaveData":{"playerTaskProgress":[4,5],"itemSaveData":[],"itemUnlockData":[],)"
    R"("associatedTasksIdHash":"an older task list"},)"
    R"("roomSaveData":{"playerTaskProgress":[0,1,2,3],"itemSaveData":[],"itemUnlockData":[],)"
    R"("associatedTasksIdHash":"an older task list"}}],"unlockedScenarioIndex":1,"playerName":"Robin"})";

constexpr const char* kPopup = "GameplayCanvas/RevealRewardCanvas/RevealRewardView";

engine::json::Value ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return engine::json::Value::parse(in);
}

/// The dumped object at path; null when the dump does not hold it.
engine::json::Value Find(const engine::json::Value& tree, const std::string& path) {
    for (const engine::json::Value& object : tree["objects"])
        if (object["path"].get<std::string>() == path) return object;
    return nullptr;
}

bool Shown(const engine::json::Value& tree, const std::string& path) {
    engine::json::Value object = Find(tree, path);
    return object.is_object() && object.value("active", false);
}

/// The height of the middle of an object's screen box (y up).
float MiddleY(const engine::json::Value& tree, const std::string& path) {
    const engine::json::Value rect = Find(tree, path)["rect"];
    return rect["y"].get<float>() + rect["height"].get<float>() * 0.5f;
}

struct Slot {
    std::string count;
    float x = 0, width = 0;
};

/// The reward slots the row shows, in order: their "x" counts and boxes.
std::vector<Slot> Slots(const engine::json::Value& tree) {
    std::vector<Slot> slots;
    const std::string count = std::string(kPopup) + "/GiftBox/Rewards/Slot/Count";
    for (const engine::json::Value& object : tree["objects"]) {
        if (object["path"].get<std::string>() != count || !object.value("active", false)) continue;
        const engine::json::Value& rect = object["rect"];
        slots.push_back({object.value("text", ""), rect["x"].get<float>(), rect["width"].get<float>()});
    }
    return slots;
}

int Coins(const engine::json::Value& prefs) {
    engine::json::Value wallet = engine::json::Parse(prefs.at("CurrencyDataManager").get<std::string>());
    return engine::json::Parse(wallet.at("Currency").get<std::string>()).at("Coin").at("value").get<int>();
}

std::set<int> StoryTasksDone(const engine::json::Value& prefs) {
    engine::json::Value story = engine::json::Parse(prefs.at("CharacterSaveKey").get<std::string>());
    std::set<int> done;
    const engine::json::Value& scenario = story.at("scenariosData").at(0);
    for (const char* entity : {"characterSaveData", "roomSaveData"})
        for (const engine::json::Value& task : scenario.at(entity).at("playerTaskProgress"))
            done.insert(task.get<int>());
    return done;
}

TEST(StoryRevealRewardScriptTest, TheRevealTasksGiftBoxFliesInOpensOnItsRewardsAndATapClaimsThemOnce) {
    engine::TempFolder data;
    {
        fs::create_directories(data / "save");
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        store.Set(game::PrivacyPolicyManager::AcceptedKey, engine::PrefValue(1));
        store.Set("CharacterSaveKey", engine::PrefValue(std::string(kAllButTheReveal)));
    }
    ScriptRun run = RunScript("story-reveal-reward.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
    const std::string box = std::string(kPopup) + "/GiftBox/Box";
    const std::string end = std::string(kPopup) + "/GiftBox/End";
    const std::string hint = std::string(kPopup) + "/GiftBox/TapToContinue";

    // On its way up the box has not reached its place; the rewards wait folded away, nothing to claim.
    const engine::json::Value flying = ReadJson(data / "reveal-reward-flying.json");
    ASSERT_TRUE(Shown(flying, kPopup));
    EXPECT_LT(MiddleY(flying, box), MiddleY(flying, end) - 50.0f);
    EXPECT_FALSE(Shown(flying, hint));
    for (const Slot& slot : Slots(flying))
        EXPECT_EQ(slot.width, 0.0f) << slot.count;

    // Landed and open: the task's three rewards side by side, and the hint to claim them.
    const engine::json::Value open = ReadJson(data / "reveal-reward-open.json");
    EXPECT_NEAR(MiddleY(open, box), MiddleY(open, end), 4.0f);
    EXPECT_TRUE(Shown(open, hint));
    std::vector<Slot> slots = Slots(open);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].count, "x50");
    EXPECT_EQ(slots[1].count, "x5");
    EXPECT_EQ(slots[2].count, "x20");
    EXPECT_LT(slots[0].x + slots[0].width, slots[1].x + 1.0f);
    EXPECT_LT(slots[1].x + slots[1].width, slots[2].x + 1.0f);

    // The tap sends every slot off at once and the popup closes over the home.
    const engine::json::Value claimed = ReadJson(data / "reveal-reward-claimed.json");
    EXPECT_TRUE(Slots(claimed).empty());
    EXPECT_FALSE(Shown(claimed, hint));
    EXPECT_FALSE(Shown(ReadJson(data / "reveal-reward-closed.json"), kPopup));

    // The rewards were paid with the task: the claim adds nothing.
    const engine::json::Value paid = ReadJson(data / "reveal-reward-open-prefs.json");
    const engine::json::Value closed = ReadJson(data / "reveal-reward-closed-prefs.json");
    EXPECT_EQ(Coins(closed), Coins(paid));
    EXPECT_EQ(StoryTasksDone(closed).count(6), 1u);
    for (const char* shot : {"reveal-reward-task.png", "reveal-reward-flying.png", "reveal-reward-open.png",
                             "reveal-reward-claimed.png", "reveal-reward-closed.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;
}

}  // namespace
