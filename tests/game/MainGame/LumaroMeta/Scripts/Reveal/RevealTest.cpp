/*
 * Plays the reveal stages on small entities built in code and checks, at chosen moments, which
 * looks are set, which stage objects exist and how often the end callback has come. A test first
 * sets the looks the player has chosen, then starts a stage, which goes back to the old look and
 * works forward to the chosen one. One fixture watches the scene; the other runs the character
 * stage in a sound session and reads the play and stop calls of its audio backend. The elapsed
 * times add up across the Advance calls, so changing one step shifts the later checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/CharacterRevealSetup.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RoomRevealSetup.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemsDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "tests/game/MainGame/SoundHandling/SoundSession.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// The 1.5 s of Reveal_Sad is the base of the time checks in both character tests; a different
// length would move the darkening and the light-up.
std::shared_ptr<const engine::SkeletonData> Skeleton() {
    return engine::SkeletonData::Load(engine::ContentFile::FromText("mira", R"({"bones":[{"name":"root"}],
        "animations":[{"name":"Idle_Normal","duration":2},{"name":"Reveal_Sad","duration":1.5},
                      {"name":"Reveal_Happy","duration":2}]})"));
}

// An entity placed in the scene with plain looks (no effects: set shows, unset hides).
std::shared_ptr<ScenarioEntitySO> Entity(const std::string& name, const std::vector<std::string>& defaults,
                                         const std::vector<std::string>& choices, bool character) {
    // Builds the content record and a template for the scene object, then creates that object and
    // fills it. The ids are the defaults followed by the choices, and each one gets both a scene
    // look and an asset.
    auto entity = std::make_shared<ScenarioEntitySO>();
    entity->name = name;
    entity->entityItemsDataSO = std::make_shared<ItemsDataSO>();
    std::vector<std::string> ids = defaults;
    ids.insert(ids.end(), choices.begin(), choices.end());
    // The slot key differs from the item id: "a" becomes the pair "k_a" and "a".
    for (const std::string& id : defaults)
        entity->entityItemsDataSO->defaultStateAssets.push_back({"k_" + id, id});
    for (const std::string& id : choices)
        entity->entityItemsDataSO->choiceControlledAssets.push_back({"k_" + id, id});
    // The ids and the flag are captured by value, because the entity keeps this function after the
    // arguments are gone.
    entity->scenarioEntityPrefab = std::make_shared<const engine::Template>(engine::Template{
        name, [ids, character](engine::GameObject& root) {
            ScenarioEntity& placed = root.AddComponent<ScenarioEntity>();
            engine::GameObject& items = engine::GameObject::Create("Items", &root);
            for (const std::string& id : ids) {
                engine::GameObject& look = engine::GameObject::Create(id, &items);
                // Looks start hidden, so one that shows later has been set.
                look.SetActive(false);
                placed.itemObjects.emplace_back(&look.AddComponent<Item>());
            }
            // A character needs a skeleton with data, an animator and a rig linked by hand here; a
            // room gets by with its item parent and renderer handler.
            if (character) {
                engine::SkeletonAnimation& skeleton = root.AddComponent<engine::SkeletonAnimation>();
                skeleton.Initialize(Skeleton());
                Character& figure = root.AddComponent<Character>();
                figure.instantiationParent = &items;
                figure.characterAnimator = &root.AddComponent<CharacterAnimator>();
                figure.characterRendererHandler = &root.AddComponent<CharacterRenderersHandler>();
                CharacterRigAnimationNonUI& rig = root.AddComponent<CharacterRigAnimationNonUI>();
                rig.skeletonAnimation = &skeleton;
                figure.characterRigAnimationNonUI = &rig;
            } else {
                Room& room = root.AddComponent<Room>();
                room.instantiationParent = &items;
                room.roomRenderersHandler = &root.AddComponent<RoomRenderersHandler>();
            }
        }});
    // The scene object has to exist before its items can be loaded, and later calls to
    // InstantiatedEntity() reach it from the tests.
    ScenarioEntity& placed = *entity->GetInstantiatedItem();
    ScenarioEntity::ItemMap map;
    for (const std::string& id : ids) {
        auto asset = std::make_shared<EntityAssetSO>();
        asset->itemId = id;
        asset->itemName = id;
        entity->entityAssets.push_back(asset);
        // The entity's list and the map share the same asset object, so both lead to one item.
        map[id] = asset;
    }
    placed.LoadItems(map);
    return entity;
}

// Goes from the placed entity through its asset to the item in the scene. Expects an id that was
// given to Entity, since the results are dereferenced without a check.
Item& SceneItem(const ScenarioEntitySO& entity, const std::string& id) {
    return *entity.InstantiatedEntity()->ReadItem(id).GetInstantiatedItem(nullptr);
}

class RevealTest : public EngineWorldTest {
protected:
    RevealTest() { engine::Prefs::Use(store); }
    // Detaches the store so that the static Prefs does not carry this test's values into the next
    // one.
    ~RevealTest() override { engine::Prefs::Use(nullptr); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
};

TEST_F(RevealTest, TheRoomStagePlaysOldItemsOutAndChosenItemsInOneByOne) {
    std::shared_ptr<ScenarioEntitySO> room =
        Entity("Room1", {"a", "b", "c", "d"}, {"x", "y", "z", "w"}, false);
    // The order differs on purpose from the x, y, z, w of the choices, so the check below can tell
    // which of the two the stage follows.
    room->InstantiatedEntity()->GetComponent<Room>()->roomItemIds = {LumaroId("z"), LumaroId("x"),
                                                                     LumaroId("y"), LumaroId("w")};
    for (const char* chosen : {"x", "y", "z"})
        SceneItem(*room, chosen).InstantSetItem(nullptr);  // not w

    RoomRevealSetup& stage = Spawn<RoomRevealSetup>("RoomStage");
    int done = 0;
    stage.Reveal(room, [&] { ++done; });
    // Of the four choices "w" was not set, so it has no place in the sequence.
    ASSERT_EQ(stage._choiceRevealSequence.size(), 3u);
    EXPECT_EQ(stage._choiceRevealSequence[0].itemId, "z");  // the room's own order
    // Starting the stage has already taken off the chosen looks set above and put the old ones on.
    EXPECT_FALSE(SceneItem(*room, "x").IsSet);
    EXPECT_TRUE(SceneItem(*room, "a").IsSet);

    // The old items leave singly: after 2.05 s "a" is gone while "b" still stands.
    Advance(2.05);
    EXPECT_FALSE(SceneItem(*room, "a").IsSet);  // the first old item left
    EXPECT_TRUE(SceneItem(*room, "b").IsSet);
    Advance(6.8);  // 8.85 s: the last chosen item is in, the tail still runs
    EXPECT_TRUE(SceneItem(*room, "y").IsSet);
    EXPECT_EQ(done, 0);
    // At 8.95 s in all the callback has come, so the end lies in the last tenth of a second and
    // not at the arrival of the last item.
    Advance(0.1);
    EXPECT_EQ(done, 1);
    // The stage is looked for one frame after the callback, which leaves time for its removal.
    RunFrames(1);
    EXPECT_EQ(world().FindObjectOfType<RoomRevealSetup>(true), nullptr);
}

TEST_F(RevealTest, TheCharacterStageLightsUpThePlayersLookAndAnswersOneTap) {
    std::shared_ptr<ScenarioEntitySO> character = Entity("Mira", {"plainHair"}, {"redHair"}, true);
    std::shared_ptr<ScenarioEntitySO> room = Entity("Room1", {"oldSofa"}, {}, false);
    Character& mira = *character->InstantiatedEntity()->GetComponent<Character>();
    mira.Initialize(1, {});
    SceneItem(*character, "redHair").InstantSetItem(nullptr);
    // This local hides the fixture's world() function, which is why the calls below go through
    // `this`. The figure is put under it so that its return to the old parent can be checked at
    // the end.
    engine::GameObject& world = engine::GameObject::Create("World");
    mira.transform().SetParent(&world.transform());

    RevealHandler& handler = Spawn<RevealHandler>("LumaroManager");
    int done = 0;
    handler.BeginRevealSequence(character, room, [&] { ++done; });
    CharacterRevealSetup* stage = this->world().FindObjectOfType<CharacterRevealSetup>(true);
    ASSERT_NE(stage, nullptr);
    // The test set one look, "redHair", before the reveal; the stage notes it before going back to
    // the old look.
    EXPECT_EQ(stage->currentStateItems.size(), 1u);
    EXPECT_TRUE(SceneItem(*character, "plainHair").IsSet);  // the old look first
    EXPECT_FALSE(SceneItem(*character, "redHair").IsSet);

    Advance(2.5);  // the sad clip has ended: darkened
    EXPECT_GT(mira.CharacterRenderersHandler()->renderers[0]->material()->GetFloat("_blackout"), 0.9f);
    // The looks change places between 2.5 s and 3.5 s, starting from the darkened figure.
    Advance(1.0);  // 3.5 s: lit up in the player's look
    EXPECT_TRUE(SceneItem(*character, "redHair").IsSet);
    EXPECT_FALSE(SceneItem(*character, "plainHair").IsSet);
    EXPECT_TRUE(stage->revealSequenceAnimator->GetCurrentAnimatorStateInfo(0).IsName("Reveal In Animation"));
    // At 9.3 s in all a tap is not yet possible; at 9.5 s it is.
    Advance(5.8);
    EXPECT_FALSE(stage->tapRegionObject->activeSelf());
    Advance(0.2);  // 6 s after the light-up
    ASSERT_TRUE(stage->tapRegionObject->activeSelf());

    stage->OnTapRegionClicked();
    stage->OnTapRegionClicked();  // a second tap changes nothing
    RunFrames(1);
    // Counts the room stages instead of finding one, so a second stage started by the second tap
    // would show.
    EXPECT_EQ(this->world().FindObjectsOfType<RoomRevealSetup>(true).size(), 1u);
    // These 7.8 s cover the whole room stage and the end of the sequence, after which the callback
    // has come exactly once.
    Advance(4.6 + 3.2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mira.transform().parent(), &world.transform());  // back where it stood
    EXPECT_TRUE(SceneItem(*character, "redHair").IsSet);
    RunFrames(1);
    EXPECT_EQ(this->world().FindObjectOfType<CharacterRevealSetup>(true), nullptr);
}

// The stage's sounds, in the order the audio device is asked for them.
class RevealSoundTest : public ::testing::Test {
protected:
    RevealSoundTest() { engine::Prefs::Use(store); }
    ~RevealSoundTest() override {
        // The session goes first, so whatever it does while closing still has a preference store
        // behind it.
        session.reset();
        engine::Prefs::Use(nullptr);
    }

    // The bank events of the plays so far, after the first `from`.
    std::vector<std::string> Played(std::size_t from = 0) const {
        std::vector<std::string> events;
        std::vector<engine::AudioCall> plays = session->backend->CallsOf(engine::AudioCall::Kind::Play);
        // `from` counts plays of any sound, as PlayCount() does, not entries of the result. Plays
        // that match none of the listed events are skipped, so the result can be shorter than the
        // number of plays.
        for (std::size_t i = from; i < plays.size(); ++i) {
            const std::string file = session->backend->FileOf(plays[i].sound);
            for (const char* event :
                 {"Music/MetaBackgroundMusic", "Music/Reveal_Music", "SFX/Reveal_Sad", "SFX/Reveal_In",
                  "SFX/Reveal_Walk", "SFX/Reveal_Cracker", "SFX/Reveal_Out"})
                if (file == sound_test::SoundSession::FileOf(std::string("event:/") + event))
                    events.push_back(event);
        }
        return events;
    }
    std::size_t PlayCount() const { return session->backend->CallsOf(engine::AudioCall::Kind::Play).size(); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::unique_ptr<sound_test::SoundSession> session = std::make_unique<sound_test::SoundSession>();
};

TEST_F(RevealSoundTest, TheCharacterStagePlaysItsSoundsInOrder) {
    // The session brings the engine world here, so it is started before any scene object is
    // created.
    session->Start();
    std::shared_ptr<ScenarioEntitySO> character = Entity("Mira", {"plainHair"}, {}, true);
    std::shared_ptr<ScenarioEntitySO> room = Entity("Room1", {"oldSofa"}, {}, false);
    character->InstantiatedEntity()->GetComponent<Character>()->Initialize(1, {});
    RevealHandler& handler = engine::GameObject::Create("LumaroManager").AddComponent<RevealHandler>();
    // Both counts are taken right before the reveal, which keeps the sounds of starting the
    // session out of the checks.
    const std::size_t before = PlayCount();
    const std::size_t stops = session->backend->CallsOf(engine::AudioCall::Kind::Stop).size();
    handler.BeginRevealSequence(character, room, [] {});
    session->engine().RunFrames(1);
    EXPECT_EQ(Played(before), std::vector<std::string>{"SFX/Reveal_Sad"});
    EXPECT_GT(session->backend->CallsOf(engine::AudioCall::Kind::Stop).size(), stops);  // the story music

    session->engine().Advance(3.2);  // the sad clip (1.5 s) and 1.8 s more: not yet lit
    EXPECT_EQ(Played(before).size(), 1u);
    // The light-up comes about 3.3 s in (1.5 + 1.8), so 3.4 s is just past it, and two sounds
    // start together.
    session->engine().Advance(0.2);
    EXPECT_EQ(Played(before),
              (std::vector<std::string>{"SFX/Reveal_Sad", "SFX/Reveal_In", "SFX/Reveal_Walk"}));
    // That makes 5.3 s in all, just past the cracker at about 5.1 s (3.3 + 1.8).
    session->engine().Advance(1.9);  // the cracker 1.8 s after the light-up
    EXPECT_EQ(Played(before).back(), "SFX/Reveal_Cracker");

    CharacterRevealSetup* stage = session->engine().world().FindObjectOfType<CharacterRevealSetup>(true);
    ASSERT_NE(stage, nullptr);
    const std::size_t beforeTap = PlayCount();
    // The handler is called directly, well before the tap region would appear, and the stage
    // answers it all the same.
    stage->OnTapRegionClicked();
    session->engine().RunFrames(2);
    std::vector<std::string> after = Played(beforeTap);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "SFX/Reveal_Out");
    // The story music has to come back after the tap, but its place among the other sounds is left
    // open.
    EXPECT_NE(std::find(after.begin(), after.end(), "Music/MetaBackgroundMusic"), after.end());
}

}  // namespace
}  // namespace game
