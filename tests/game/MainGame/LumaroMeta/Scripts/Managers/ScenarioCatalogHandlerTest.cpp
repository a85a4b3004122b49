/*
 * Builds the scenario catalog from a content folder and checks which scenarios it offers, which of
 * them count as being on the device, and how lookups fail when there is nothing to return.
 * Building and refreshing take several frames and answer through a callback, so each test waits
 * for that before it reads the catalog. Besides the shipped content, small folders written here
 * provide an empty catalog and a scenario that cannot be fully resolved.
 */
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/assets/PackCatalog.h"
#include "engine/assets/PackFile.h"
#include "engine/assets/Sha256.h"
#include "engine/core/Log.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game {
namespace {

using ScenarioCatalogHandlerTest = testing::ShippedStoryWorld;

TEST_F(ScenarioCatalogHandlerTest, TheShippedContentOffersItsTwoScenariosBothOnTheDevice) {
    engine::LogCapture log;
    int calls = 0;
    // The manager stays switched off in this world, so the catalog is not built until a test asks
    // for it.
    catalog->BeginCatalogBuild([&] { ++calls; });
    ASSERT_TRUE(Await([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "All SCENARIOASSET DATA LOADED -> 2"));
    ASSERT_EQ(catalog->TotalScenariosAvailable(), 2);
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(catalog->GetScenarioData(n)->scenarioIndex, n);
        EXPECT_TRUE(catalog->GetScenarioData(n)->isDownloaded);
    }
    // Both scenarios are on the device, and the higher one is the answer.
    EXPECT_EQ(catalog->GetLocallyAvailableScenarioData()->scenarioIndex, 2);
    EXPECT_FALSE(catalog->checkRoutine.Running());
    try {
        catalog->GetScenarioData(3);
        // Reached only if the lookup did not throw; without this line a lookup that wrongly
        // succeeded would pass.
        ADD_FAILURE() << "found";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(
            error.what(),
            "You are trying to load a scenario which is not available yet, i.e. not developed,Make sure "
            "to check for 'Available' Scenario, not downloaded which is : 3");
    }

    // Checked again, as when the player leaves the board; a second ask meanwhile is ignored.
    int refreshed = 0;
    catalog->RefreshScenariosDownloadState([&] { ++refreshed; });
    // Adding 10 makes the two callbacks tell apart: a final 1 means that only the first ran, while
    // 10 or 11 would show that the second did. The three frames after the wait give a late second
    // answer time to arrive.
    catalog->RefreshScenariosDownloadState([&] { refreshed += 10; });
    ASSERT_TRUE(Await([&] { return refreshed > 0; }));
    RunFrames(3);
    EXPECT_EQ(refreshed, 1);
}

/// Content of our own making: no scenario at all, or one whose entry names
/// an address the content does not hold, so its size cannot be worked out.
class MadeContentTest : public testing::ShippedStoryWorld {
protected:
    // Made runs before the base class is constructed, so it has to be static and cannot use
    // members of the fixture.
    explicit MadeContentTest(bool withScenario) : testing::ShippedStoryWorld(Made(withScenario)) {}
    // Both variants share one static temporary folder that outlives the fixtures, each in a
    // subfolder of its own so that their catalogs do not mix. The returned path is the content
    // root, the parent of Packs.
    static std::filesystem::path Made(bool withScenario) {
        static engine::TempFolder folder;
        const std::filesystem::path packs = folder / (withScenario ? "one" : "none") / "Packs";
        std::filesystem::create_directories(packs);
        engine::PackCatalog catalog;
        catalog.version = 1;
        if (withScenario) {
            // The scenario entry lists scenario1 and room1, but only scenario1 is given an address
            // below; room1 is the one that cannot be resolved.
            const std::string pack = engine::PackFile::Write(
                {{"scenario1", "json",
                  R"({"scenarioIndex": 1, "scenarioName": "One", "scenarioAssetAddresses": ["scenario1", "room1"]})"}});
            // Size and hash are taken from the same bytes that go into the pack file, so the entry
            // matches the file and the missing address remains the only thing wrong.
            catalog.packs["scenario1"] = {"scenario1", "scenario1.pack",
                                          static_cast<std::int64_t>(pack.size()), engine::Sha256::Of(pack),
                                          false};
            catalog.addresses["scenario1"] = {"scenario1", "scenario1", {}};
            std::ofstream(packs / "scenario1.pack", std::ios::binary) << pack;
        }
        std::ofstream(packs / "catalog.json") << catalog.ToText();
        return packs.parent_path();
    }
};

struct EmptyCatalogTest : MadeContentTest {
    EmptyCatalogTest() : MadeContentTest(false) {}
};
struct UnreadableSizeTest : MadeContentTest {
    UnreadableSizeTest() : MadeContentTest(true) {}
};

TEST_F(EmptyCatalogTest, ContentWithoutScenarioOneGivesAnEmptyCatalog) {
    bool built = false;
    catalog->BeginCatalogBuild([&] { built = true; });
    ASSERT_TRUE(Await([&] { return built; }));
    EXPECT_EQ(catalog->TotalScenariosAvailable(), 0);
    // With no scenario at all there is nothing to fall back on, so the call throws instead of
    // returning null.
    EXPECT_THROW(catalog->GetLocallyAvailableScenarioData(), std::logic_error);
}

TEST_F(UnreadableSizeTest, AnAddressWhoseSizeCannotBeReadKeepsTheScenarioOffTheDevice) {
    bool built = false;
    catalog->BeginCatalogBuild([&] { built = true; });
    ASSERT_TRUE(Await([&] { return built; }));
    ASSERT_EQ(catalog->TotalScenariosAvailable(), 1);
    // One unresolved address is enough: scenario1 itself lies in a local pack, yet the scenario
    // stays in the catalog as not downloaded.
    EXPECT_FALSE(catalog->GetScenarioData(1)->isDownloaded);
}

}  // namespace
}  // namespace game
