/*
 * Loads the board effects content twice over: once as shipped, to prove it is valid and complete,
 * and then from a temporary copy that is broken in one place per case. Edit makes the break by
 * rewriting a JSON file in the copy, and the ContentError that Load throws must name the asset and
 * field at fault.
 */
#include "game/MainGame/FX/BoardFxDataSO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/content/ContentError.h"
#include "engine/files/TempFolder.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// This is the source tree's own content folder, so a change to the shipped effects can fail these
// tests. It is only read from; edits go to the temporary copy.
const std::filesystem::path kShipped = std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content";

class BoardFxDataSOTest : public ::testing::Test {
protected:
    BoardFxDataSOTest() {
        std::filesystem::create_directories(folder / "FX");
        for (const char* name : {"FX/BoardFx.json", "FX/Particles.json"})
            std::filesystem::copy_file(kShipped / name, folder / name);
    }
    void Edit(const char* name, const std::function<void(Json&)>& change) {
        std::ifstream in(folder / name);
        Json json = Json::parse(in);
        // The same file is opened for writing below, so the reader lets go of it first.
        in.close();
        change(json);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(folder / name) << json.dump(1);
    }

    engine::TempFolder folder;
};

TEST_F(BoardFxDataSOTest, TheShippedEffectsLoadWithABurstForEveryLevel) {
    std::shared_ptr<const BoardFxDataSO> fx = BoardFxDataSO::Load(engine::ContentFolder(kShipped));
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->merging.effects.empty());
    // A merge effect is listed by name only, so a name without a matching particle would otherwise
    // show up as a missing burst in play.
    for (const std::string& name : fx->merging.effects)
        EXPECT_NE(fx->Particle(name), nullptr) << name;
    const FxParticleData* bubble = fx->Particle(fx->merging.BubbleBurstEffect);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->destroyWhenDone);
    // A curve read past its last key holds its end value.
    const engine::AnimationCurve& settle = fx->itemIn.y_Curve;
    EXPECT_FLOAT_EQ(settle.Evaluate(1.3f), settle.Evaluate(1.0f));
}

TEST_F(BoardFxDataSOTest, EachFaultNamesItsAssetAndField) {
    struct Case {
        const char* file;
        std::function<void(Json&)> change;
        const char* asset;
        const char* field;
    } cases[] = {
        {"FX/BoardFx.json", [](Json& j) { j["itemIn"]["itemDropspeed"] = 0; }, "FX/BoardFx",
         "itemIn.itemDropspeed"},
        {"FX/BoardFx.json", [](Json& j) { j["wobble"]["wabbleCurve"] = Json::array(); }, "FX/BoardFx",
         "wobble.wabbleCurve"},
        {"FX/BoardFx.json", [](Json& j) { j["merging"]["effects"][1] = "Nothing"; }, "FX/BoardFx",
         "merging.effects.1"},
        {"FX/BoardFx.json", [](Json& j) { j["merging"]["destroyEffect"] = "Nothing"; }, "FX/BoardFx",
         "merging.destroyEffect"},
        {"FX/BoardFx.json",
         [](Json& j) {
             // A curve key made of three numbers is refused, and the error points at the key by
             // its index, 0.
             j["spawn"]["scaleCurve"] = Json::array({Json::array({0, 1, 2})});
         },
         "FX/BoardFx", "spawn.scaleCurve.0"},
        {"FX/Particles.json", [](Json& j) { j["particles"][0]["duration"] = -1; }, "FX/Particles",
         "particles.0.duration"},
        {"FX/Particles.json", [](Json& j) { j["particles"][1]["name"] = j["particles"][0]["name"]; },
         "FX/Particles", "particles.1.name"},
        {"FX/Particles.json",
         [](Json& j) {
             // The entry is looked up by name because its place in the list may change; the
             // expected field likewise uses the name instead of an index.
             for (Json& p : j["particles"])
                 if (p["name"] == "BubbleBurst") p["destroyWhenDone"] = false;
         },
         "FX/Particles", "BubbleBurst.destroyWhenDone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Starting from fresh files keeps one case's fault out of the next. The old folder has to
        // go first, since copy_file reports an error when its target already exists.
        std::filesystem::remove_all(folder / "FX");
        std::filesystem::create_directories(folder / "FX");
        for (const char* name : {"FX/BoardFx.json", "FX/Particles.json"})
            std::filesystem::copy_file(kShipped / name, folder / name);
        Edit(c.file, c.change);
        try {
            BoardFxDataSO::Load(engine::ContentFolder(folder.Path()));
            // Reached only when Load accepts the broken content. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.Asset(), c.asset);
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

}  // namespace
}  // namespace game
