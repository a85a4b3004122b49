/*
 * Checks that popup animation settings load from content: once with the shipped file, for values
 * an animation can use, and once with small broken JSON texts, for errors that name the offending
 * field. Both go through PopUpAnimationDataSO::Load, so parsing and checking are tested together.
 */
#include "game/MainGame/UI/PopUpAnimationDataSO.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"

namespace game {
namespace {

TEST(PopUpAnimationDataSOTest, TheShippedAnimationReadsWithItsCurvesAndBackground) {
    // The source folder is a macro set by the build, so the test reads the real content whatever
    // directory it is started from.
    PopUpAnimationDataSO data =
        PopUpAnimationDataSO::Load(engine::ContentFolder(std::string(BLOOMVALE_SOURCE_DIR) + "/content")
                                       .Open(PopUpAnimationDataSO::kContentFile));
    EXPECT_GT(data.speed.x, 0.0f);
    EXPECT_GT(data.bgSpeed.y, 0.0f);
    EXPECT_LT(data.startScale.x, data.endScale.x);
    // The parts start small and end at their size; the background fades in from clear.
    EXPECT_FLOAT_EQ(data.xInCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(data.xInCurve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(data.bgColor.Evaluate(0.0f).a, 0.0f);
    EXPECT_GT(data.bgColor.Evaluate(1.0f).a, 0.3f);
}

// Each text breaks one field. For lists the expected name can include the index, as in
// xInCurve[0], whose key has three numbers.
TEST(PopUpAnimationDataSOTest, BadContentNamesTheField) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"speed": [0.0, 0.2]})", "speed.x"},
        {R"({"bgSpeed": [0.2, -1.0]})", "bgSpeed.y"},
        {R"({"interval": [0.1]})", "interval"},
        {R"({"xInCurve": [[0.0, 0.0, 1.0]]})", "xInCurve[0]"},
        {R"({"yOutCurve": []})", "yOutCurve"},
        {R"({"bgColor": {"alphaKeys": [[1.0]]}})", "bgColor.alphaKeys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // Load has to throw. Returning reaches ADD_FAILURE, and an exception of another type
            // passes the handler and fails the test as well.
            PopUpAnimationDataSO::Load(engine::ContentFile::FromText("UI/PopUpAnimationDataSO", c.json));
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
