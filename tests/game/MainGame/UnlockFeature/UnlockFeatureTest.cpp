/*
 * Checks the gates that show a feature once the player's level reaches its unlock level, and the
 * actions they run on opening. A gate decides at initialisation from the stored level, and if
 * still closed it opens later through the level change event. Actions run again at each
 * initialisation that finds the feature open, so an announcement keeps a flag in the preferences
 * to appear only once. The fixture's session supplies the level manager and popup used to level up
 * for real.
 */
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "game/MainGame/UnlockFeature/CustomUnlockAction.h"
#include "game/MainGame/UnlockFeature/OpenFeature.h"
#include "game/MainGame/UnlockFeature/ShowViewUnlockAction.h"
#include "tests/game/MainGame/Progression/ProgressionSession.h"

namespace game::testing {
namespace {

class AnnouncementView final : public BaseView {};

class UnlockFeatureTest : public ::testing::Test {
protected:
    // The preferences are set up anew before and after each test, because the announcement flags
    // are stored there and would otherwise affect later tests.
    UnlockFeatureTest() { engine::Prefs::Use(nullptr); }
    ~UnlockFeatureTest() override { engine::Prefs::Use(nullptr); }

    UnlockFeature& Gate(UNLOCK_TYPE type, const std::string& name = "Gate") {
        UnlockFeature& gate = engine::GameObject::Create(name).AddComponent<UnlockFeature>();
        gate._featureUnlockType = type;
        return gate;
    }
    /// Completes the current level through the level-up check, as the game does.
    void LevelUp() {
        // Sets the points to exactly what the current level needs, so the check that follows finds
        // it complete. The popup's collect click then finishes the step, and each call of this
        // helper raises the level by one.
        DataManager::SetExperiencePoint(session.levels->GetExperiencePoints(DataManager::ExperienceLevel()));
        session.levels->CheckForLevelUp();
        session.popup->OnCollectButtonClick();
    }

    ProgressionSession session;
};

TEST_F(UnlockFeatureTest, EachKindShowsFromItsOwnLevelOnAtInitialisation) {
    struct Case {
        UNLOCK_TYPE type;
        int level;
    } cases[] = {
        {UNLOCK_TYPE::BLOCK, 0},
        {UNLOCK_TYPE::NONE, 0},
        {UNLOCK_TYPE::CORE_BACK_BUTTON, 0},
        {UNLOCK_TYPE::CORE_TASK_BUTTON, 0},
        {UNLOCK_TYPE::ENERGY_VIEW, 2},
        {UNLOCK_TYPE::SETTINGS, 3},
        {UNLOCK_TYPE::STORAGE, 3},
        {UNLOCK_TYPE::BUBBLE, 5},
        {UNLOCK_TYPE::SHOP, 5},
        {UNLOCK_TYPE::SHOP_META, 5},
        {static_cast<UNLOCK_TYPE>(9), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UnlockTypeName(c.type));
        EXPECT_EQ(UnlockFeature::GetUnlockLevel(c.type), c.level);
        // Tries the level just below the unlock level and the level itself: for ENERGY_VIEW, 1
        // stays hidden and 2 shows. Levels under 1 are skipped, so kinds with unlock level 0 are
        // checked only through the lookup above.
        for (int level : {c.level - 1, c.level}) {
            if (level < 1) continue;
            DataManager::SetExperienceLevel(level);
            // Each level gets a new gate, so the result comes from initialisation alone and not
            // from an earlier opening.
            UnlockFeature& gate = Gate(c.type);
            gate.Initialize();
            EXPECT_EQ(gate.gameObject().activeSelf(), level >= c.level) << "at level " << level;
            EXPECT_EQ(gate.CanUnlock(), level >= c.level);
        }
    }
}

TEST_F(UnlockFeatureTest, ALiveGateOpensAtItsExactLevelAndAnnouncesItOncePerInstall) {
    engine::GameObject& viewObject = engine::GameObject::Create("Announcement");
    viewObject.SetActive(false);
    AnnouncementView& view = viewObject.AddComponent<AnnouncementView>();
    DataManager::SetExperienceLevel(2);
    UnlockFeature& gate = Gate(UNLOCK_TYPE::STORAGE);
    ShowViewUnlockAction& action = gate.gameObject().AddComponent<ShowViewUnlockAction>();
    action.baseView = &view;
    gate.unlockAction = &action;
    gate.Initialize();
    ASSERT_FALSE(gate.gameObject().activeSelf());

    // Calls the handler directly with 4 while the stored level is still 2. STORAGE opens at 3, and
    // the handler compares for equality, so the gate stays closed.
    gate.OnLevelChange(4);  // a level that skips past the unlock level opens nothing
    EXPECT_FALSE(gate.gameObject().activeSelf());

    // The gate's object is inactive at this point, yet the level change still reaches it and opens
    // it.
    LevelUp();  // to 3
    EXPECT_TRUE(gate.gameObject().activeSelf());
    EXPECT_TRUE(view.IsActive());
    // The flag is stored under the name of the feature kind, and it is what keeps the view closed
    // at the later initialisation.
    EXPECT_EQ(engine::Prefs::GetInt("STORAGE"), 1);

    view.HideView();
    LevelUp();          // to 4: already open
    gate.Initialize();  // the next board entry runs the action again, which finds its flag up
    EXPECT_TRUE(gate.gameObject().activeSelf());
    EXPECT_FALSE(view.IsActive());
}

TEST_F(UnlockFeatureTest, TheActionRunsAtEveryInitialisationThatFindsTheFeatureOpenAndStopsWithTheGate) {
    DataManager::SetExperienceLevel(1);
    UnlockFeature& gate = Gate(UNLOCK_TYPE::ENERGY_VIEW);
    CustomUnlockAction& action = gate.gameObject().AddComponent<CustomUnlockAction>();
    int runs = 0;
    action.action = {[&] { ++runs; }};
    gate.unlockAction = &action;
    // Taken as a baseline, so the checks below measure only what this gate adds and removes,
    // whatever else is listening.
    int listeners = ExperienceLevelManager::OnLevelChange.Count();
    gate.Initialize();
    gate.Initialize();  // a second initialisation does not listen twice
    EXPECT_EQ(ExperienceLevelManager::OnLevelChange.Count(), listeners + 1);

    LevelUp();  // to 2
    LevelUp();  // to 3
    // Only reaching level 2, this kind's unlock level, runs the action. Level 3 finds the gate
    // open already and adds no run.
    EXPECT_EQ(runs, 1);
    gate.Initialize();
    EXPECT_EQ(runs, 2);

    // Destroying the gate must take its listener away, or the next level change would call into a
    // dead object.
    engine::DestroyImmediate(gate.gameObject());
    EXPECT_EQ(ExperienceLevelManager::OnLevelChange.Count(), listeners);
}

TEST_F(UnlockFeatureTest, AnAnnouncementWithoutAFeatureNameIsKeyedByItsObjectsName) {
    ShowViewUnlockAction& action =
        engine::GameObject::Create("DailyBonus").AddComponent<ShowViewUnlockAction>();
    action.ExecuteAction("");
    EXPECT_EQ(action._featureType, "DailyBonus");
    EXPECT_EQ(engine::Prefs::GetInt("DailyBonus"), 1);
}

TEST_F(UnlockFeatureTest, AnOpenFeatureShowsFromItsOwnLevel) {
    DataManager::SetExperienceLevel(1);
    OpenFeature& gate = engine::GameObject::Create("Open").AddComponent<OpenFeature>();
    gate.unlockLevel = 2;
    gate.Init();
    EXPECT_FALSE(gate.gameObject().activeSelf());
    // Going from 1 to 2 meets the unlock level set above. Init is not called again, so the hidden
    // gate opens from the level change itself.
    LevelUp();
    EXPECT_TRUE(gate.gameObject().activeSelf());
    EXPECT_TRUE(gate.CanSetToAvailable());
}

}  // namespace
}  // namespace game::testing
