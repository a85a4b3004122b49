/*
 * Feeds tutorial content to the builder and checks both outcomes. Text with a bad reference or a
 * call that does not fit must throw a ContentError carrying the asset name and the exact field,
 * and the content folder of the source tree must build and leave the opening tutorial running. The
 * first test goes through the fixture's Build, which names every asset Tutorial/Test. The second
 * sets up its own manager, because the default list has to come from the folder before the manager
 * wakes.
 */
#include "game/MainGame/Tutorial/TutorialBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "tests/game/MainGame/Tutorial/TutorialStageFixture.h"

namespace game {
namespace {

class TutorialBuilderTest : public TutorialStageFixture {};

TEST_F(TutorialBuilderTest, BadReferencesAndMismatchedCallsNameTheAssetAndTheField) {
    // Left without its closing brace, so that a case can add an events member to the same part
    // before closing it.
    const std::string step = R"({"name":"wait","kind":"WaitForSpecificTimeStep")";
    // The expected field is a path with indexes from zero: parts[1].events.onAssignCells[0].call
    // is the first call under that event in the second part.
    struct Case {
        std::string json;
        std::string field;
    } cases[] = {
        {R"({"type":"Nope","steps":["wait"],"parts":[)" + step + "}]}", "type"},
        {R"({"type":"XP","steps":["gone"],"parts":[)" + step + "}]}", "steps[0]"},
        {R"({"type":"XP","steps":["line"],"parts":[{"name":"line","kind":"ChatDescriptionController",
            "fields":{"description":"Hi"}}]})",
         "steps[0]"},
        {R"({"type":"XP","steps":["wait"],"parts":[{"name":"wait","kind":"Nope"}]})", "parts[0].kind"},
        {R"({"type":"XP","steps":["wait"],"parts":[)" + step + R"(,"events":{"OnStartStep":[
            {"target":"nobody","call":"EndStep"}]}}]})",
         "parts[0].events.OnStartStep[0].target"},
        {R"({"type":"XP","steps":["wait"],"parts":[)" + step + R"(,"events":{"OnStartStep":[
            {"target":"wait","call":"Fly"}]}}]})",
         "parts[0].events.OnStartStep[0].call"},
        {R"({"type":"XP","steps":["wait"],"parts":[)" + step + R"(,"events":{"OnMoon":[]}}]})",
         "parts[0].events.OnMoon"},
        // A finder's cells cannot feed an operation that takes a transform.
        {R"({"type":"XP","steps":["wait"],"parts":[)" + step + R"(},
            {"name":"pair","kind":"MergeCellsFindByItemType","fields":{"itemId":"L1_Seed"},
             "events":{"onAssignCells":[{"target":"light","call":"SetHighlighterTransform"}]}},
            {"name":"light","kind":"HighlighterSizeController"}]})",
         "parts[1].events.onAssignCells[0].call"},
        {R"({"type":"XP","steps":["wait"],"parts":[{"name":"wait","kind":"WaitForSpecificTimeStep",
            "fields":{"_waitForNextStep":"soon"}}]})",
         "parts[0].fields._waitForNextStep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            Build(c.json);
            // Reached only when nothing was thrown; without it, bad text that builds would pass
            // the case.
            ADD_FAILURE() << "built";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.Asset(), "Tutorial/Test");
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

TEST_F(TutorialBuilderTest, TheShippedTutorialsBuildAndANewPlayerStartsWithTheOpeningOneRunning) {
    engine::ContentFolder folder(std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content");
    engine::GameObject& object = engine::GameObject::Create("TutorialManager");
    // Kept inactive while the component is added, so that Configure can fill in the default list
    // before the manager reads it.
    object.SetActive(false);
    TutorialManager& tutorials = object.AddComponent<TutorialManager>();
    TutorialBuilder::Configure(folder, tutorials);
    object.SetActive(true);  // reads the default list, as at start-up
    std::vector<Tutorial*> built =
        TutorialBuilder::BuildAll(folder, engine::GameObject::Create("Tutorials"), shared);
    // Stops the test here on an empty list, since the next check reads the first element.
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built[0]->type, TutorialType::CoreIntroduction);
    EXPECT_TRUE(tutorials.isTutorialActive);
    EXPECT_TRUE(tutorials.IsTutorialRunning(TutorialType::CoreIntroduction));
}

}  // namespace
}  // namespace game
