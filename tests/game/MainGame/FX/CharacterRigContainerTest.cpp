/*
 * Builds character rig containers from JSON text plus a skeleton file in a temporary folder, then
 * checks what comes out. Binds writes the list tying character ids to a rig, and Load wraps it
 * with that rig's animation table. The tests follow a bind to a playing figure, check when a
 * loaded container is reused, and check that faulty content is reported by asset and field.
 */
#include "game/MainGame/FX/CharacterRigContainer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentError.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/MainGame/CharacterRig/CharacterRigAnimation.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// The smallest skeleton the tests need: one bone and one animation, so "Idle" is the only
// animation name a table may use.
constexpr const char* kSkeleton =
    R"({"bones":[{"name":"root"}],"animations":[{"name":"Idle","duration":1}]})";

class CharacterRigContainerTest : public EngineWorldTest {
protected:
    CharacterRigContainerTest() { engine::Files::WriteAtomically(folder.Path() / "Figure.json", kSkeleton); }

    // The rig is always called "Customer" and its skeleton "Figure", which is the file the
    // constructor wrote. Both arguments are pasted in as raw JSON, so they must be complete
    // arrays.
    std::shared_ptr<const CharacterRigContainer> Load(const std::string& binds, const std::string& table) {
        std::string text = R"({"characterRigs": )" + binds +
                           R"(, "rigAnimations": {"Customer": {"skeleton": "Figure",
            "characterAnimationsData": )" +
                           table + "}}}";
        return CharacterRigContainer::Load(
            engine::ContentFile::FromText("Orders/CharacterRigContainer", text),
            engine::ContentFolder(folder.Path()));
    }
    static std::string Binds(std::initializer_list<const char*> ids, const char* rig = "Customer") {
        std::string out = "[";
        // The text holds just the opening bracket before the first id, so its size is 1 and no
        // comma is added; later ids find it longer and get one.
        for (const char* id : ids)
            out += std::string(out.size() > 1 ? "," : "") + R"({"characterId": {"stringId": ")" + id +
                   R"("}, "rigAnimation": ")" + rig + R"("})";
        return out + "]";
    }

    engine::TempFolder folder;
};

TEST_F(CharacterRigContainerTest, EachBindMakesAFigureThatWearsItsIdAndItsRigsTable) {
    auto container = Load(Binds({"Baker", "Miller"}), R"([{"animationId": "Idle", "isLoop": true}])");
    ASSERT_NE(container->GetCharacterRig("Miller"), nullptr);
    EXPECT_EQ(container->GetCharacterRig("Nobody"), nullptr);
    EXPECT_EQ(container->GetCharacterRigLookup().size(), 2u);

    // The rig from the container is a pattern to copy: the checks below run on an instance, which
    // has to carry the id and the animation table with it.
    engine::GameObject& figure = engine::Instantiate(*container->GetCharacterRig("Miller"));
    CharacterRigAnimation* character = figure.GetComponent<CharacterRigAnimation>();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->CharacterName(), "Miller");
    ASSERT_NE(character->skeletonGraphic.Get(), nullptr);
    // Baker and Miller share one skeleton file, yet the data takes the character's id as its name,
    // not "Figure".
    EXPECT_EQ(character->skeletonGraphic.Get()->skeletonData()->name(), "Miller");
    character->PlayAnimation("Idle");
    Advance(0.2);
    EXPECT_EQ(character->skeletonGraphic.Get()->animationState()->CurrentAnimationsText(), "Idle (loop)");
}

TEST_F(CharacterRigContainerTest, TheSameListIsLoadedOnceUntilItOrItsSkeletonChanges) {
    const std::string table = R"([{"animationId": "Idle", "isLoop": true}])";
    auto first = Load(Binds({"Baker", "Miller"}), table);
    // Pointers are compared, so this asks for the very same container. Holding on to first keeps
    // it alive, which rules out a new container that happens to land at the same address.
    EXPECT_EQ(Load(Binds({"Baker", "Miller"}), table), first);
    // A different list under the same asset name must not be answered with the earlier container,
    // and going back to the longer list must give both ids again.
    EXPECT_EQ(Load(Binds({"Baker"}), table)->GetCharacterRigLookup().size(), 1u);
    EXPECT_EQ(Load(Binds({"Baker", "Miller"}), table)->GetCharacterRigLookup().size(), 2u);

    // The same list again, but its skeleton lost the animation the table plays: a fresh load sees it.
    engine::Files::WriteAtomically(
        folder.Path() / "Figure.json",
        R"({"bones":[{"name":"root"}],"animations":[{"name":"Wave","duration":1}]})");
    EXPECT_THROW(Load(Binds({"Baker", "Miller"}), table), engine::ContentError);
}

TEST_F(CharacterRigContainerTest, BadContentNamesTheAssetAndTheField) {
    struct Case {
        std::string binds, table, field;
    };
    // A repeated id is blamed on the second bind, index 1. The animation faults name the rig and
    // the row as well, since "Jump" is not in the skeleton.
    const Case cases[] = {
        {Binds({"Baker", "Baker"}), "[]", "characterRigs[1].characterId"},
        {Binds({"Baker"}, "Ghost"), "[]", "characterRigs[0].rigAnimation"},
        {Binds({"Baker"}), R"([{"animationId": "Jump"}])",
         "rigAnimations.Customer.characterAnimationsData[0].animationId"},
        {Binds({"Baker"}), R"([{"animationId": "Idle", "nextAnimationId": "Jump"}])",
         "rigAnimations.Customer.characterAnimationsData[0].nextAnimationId"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            Load(c.binds, c.table);
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find("Orders/CharacterRigContainer"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST_F(CharacterRigContainerTest, ALookupOfARepeatedIdIsAContentErrorNamingTheId) {
    auto made = CharacterRigContainer::Make({ComponentId("Baker")}, kSkeleton, {});
    // Load refuses a repeated id, so the repeat is added by hand to a copy of a valid container.
    // The lookup has to notice it by itself.
    CharacterRigContainer twice = *made;
    twice.characterRigs.push_back(twice.characterRigs.front());
    try {
        twice.GetCharacterRigLookup();
        ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Baker\""), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace game
