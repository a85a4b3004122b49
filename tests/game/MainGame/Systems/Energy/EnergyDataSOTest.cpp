/*
 * Checks how the energy settings are loaded and how a purchase step is picked from them. The
 * shipped file must load, and texts with one bad field must raise an error that quotes that field.
 * The step lookups are tested on settings built in code, without content.
 */
#include "game/MainGame/Systems/Energy/EnergyDataSO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"

namespace game {
namespace {

// The repository's content folder.
std::filesystem::path ContentRoot() {
    return std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content";
}

TEST(EnergyDataSOTest, ContentLoadsAndFaultsNameTheirField) {
    EnergyDataSO shipped =
        EnergyDataSO::Load(engine::ContentFolder(ContentRoot()).Open(EnergyDataSO::kContentFile));
    // Loose bounds let the shipped numbers be retuned without touching this test.
    EXPECT_GE(shipped.refillTime, 1);
    EXPECT_FALSE(shipped.gemEnergyDatas.empty());

    // One field is bad per text, so the name in the error is unambiguous. A list entry of {}
    // serves as a valid filler, whereas a list that is absent or empty is refused. A fault inside
    // a list is named with its index, as in gemEnergyDatas[0].gemCount.
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"refillTime":0,"maxEnergyCount":100,"adsEnergyDatas":[{}],"gemEnergyDatas":[{}]})",
         "refillTime"},
        {R"({"refillTime":60,"maxEnergyCount":-1,"adsEnergyDatas":[{}],"gemEnergyDatas":[{}]})",
         "maxEnergyCount"},
        {R"({"refillTime":60,"maxEnergyCount":100,"gemEnergyDatas":[{}]})", "adsEnergyDatas"},
        {R"({"refillTime":60,"maxEnergyCount":100,"adsEnergyDatas":[{}],"gemEnergyDatas":[]})",
         "gemEnergyDatas"},
        {R"({"refillTime":60,"maxEnergyCount":100,"adsEnergyDatas":[{}],"gemEnergyDatas":[{"gemCount":-5}]})",
         "gemEnergyDatas[0].gemCount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            EnergyDataSO::Load(engine::ContentFile::FromText("Energy/EnergyDataSO", c.json));
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            // The quotes are part of the search: 'gemEnergyDatas' does not match a message about
            // 'gemEnergyDatas[0].gemCount', because the closing quote must follow the name
            // directly.
            EXPECT_NE(std::string(error.what()).find(std::string("'") + c.field + "'"), std::string::npos)
                << error.what();
        }
    }
}

// The argument is a zero-based step index. With two gem steps, 0 and 1 pick their own entries and
// 7 falls back to the entry at index 1; with a single ad step, 3 falls back to index 0.
TEST(EnergyDataSOTest, PastTheLastStepTheLastStepRepeats) {
    EnergyDataSO settings;
    settings.gemEnergyDatas = {{10, 100}, {20, 120}};
    settings.adsEnergyDatas = {{1, 5}};
    EXPECT_EQ(settings.GetLatestGemEnergyData(0), GemEnergyData(10, 100));
    EXPECT_EQ(settings.GetLatestGemEnergyData(1), GemEnergyData(20, 120));
    EXPECT_EQ(settings.GetLatestGemEnergyData(7), GemEnergyData(20, 120));
    EXPECT_EQ(settings.GetLatestAdsEnergyData(3), AdsEnergyData(1, 5));
}

}  // namespace
}  // namespace game
