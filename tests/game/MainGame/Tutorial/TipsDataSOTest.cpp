/*
 * Loading a tip list that is missing, empty or holds an empty text has to throw a content error
 * naming both the asset and the faulty field.
 */
#include "game/MainGame/Tutorial/TipsDataSO.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"

namespace game {
namespace {

TEST(TipsDataSOTest, BadTipListsNameTheAssetAndTheField) {
    struct Case {
        const char* json;
        // For a bad entry the name includes its index, counted from zero.
        const char* field;
    } cases[] = {
        {R"({})", "_tipsText"},
        {R"({"_tipsText": []})", "_tipsText"},
        {R"({"_tipsText": ["Merge!", ""]})", "_tipsText[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            TipsDataSO::Load(engine::ContentFile::FromText("Tutorial/Tips", c.json));
            // Reached when nothing was thrown; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("Tutorial/Tips"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
