/*
 * Checks which speaker figure, colour and dialogue tree the manager hands out, first with small
 * assets written in the tests and then with the shipped content. Scene-level colours and speakers
 * are set before StartManager, and a dialogue asset follows through Init, whose speakers take
 * precedence over the scene's. FromPack builds a pack in memory, so the reader can resolve
 * document names without touching the disk. The last test instead walks the scenario folders and
 * feeds their chat lines through the same manager.
 */
#include "game/MainGame/DialogueSystem/DialogueManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/assets/AssetContent.h"
#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonData.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueWorld.h"

namespace game::testing {
namespace {

// Has one bone and a single clip of duration 1, enough for an animation time above 0. The clip
// name must match the one used by Speakers and kPackSpeakers; the "Wave" error case relies on that
// clip being absent.
constexpr const char* kFigure = R"({"bones": [{"name": "root"}], "slots": [],
                                   "animations": [{"name": "Idle_Normal", "duration": 1}]})";

class DialogueManagerTest : public DialogueWorld {
protected:
    // Gives all ids the same figure and clip, so tests tell speakers apart by pointer or
    // CharacterName.
    static std::shared_ptr<const CharacterRigContainer> Speakers(std::vector<ComponentId> ids) {
        return CharacterRigContainer::Make(ids, kFigure, {{"Idle_Normal", "None", true}});
    }
    // A running total within one test: the segment test expects 1 after its first call and 2 after
    // its second.
    int completions = 0;
};

TEST_F(DialogueManagerTest, TheFirstColourProfileOfAnIdWinsAndASpeakerWithoutOneGetsTheDefault) {
    manager->defaultCharacterColor = engine::Color(0.5f, 0.5f, 0.5f);
    // Nana is listed twice, red then green, and red must win; Finn's single blue entry is the
    // plain case.
    manager->colorProfiles = {{ComponentId("Nana"), engine::Color(1, 0, 0)},
                              {ComponentId("Nana"), engine::Color(0, 1, 0)},
                              {ComponentId("Finn"), engine::Color(0, 0, 1)}};
    StartManager();
    // This list recolours Finn and leaves Nana out. If Init read it again, Finn would turn yellow
    // and Nana would fall back to the grey default.
    manager->colorProfiles = {
        {ComponentId("Finn"), engine::Color(1, 1, 0)}};  // later profiles change nothing
    manager->Init(Asset(R"({"dialogueContainers": []})"));
    EXPECT_EQ(manager->GetCharacterColor("Nana"), engine::Color(1, 0, 0));
    EXPECT_EQ(manager->GetCharacterColor("Finn"), engine::Color(0, 0, 1));
    EXPECT_EQ(manager->GetCharacterColor("Stranger"), engine::Color(0.5f, 0.5f, 0.5f));
}

TEST_F(DialogueManagerTest, TheAssetsSpeakersOverrideTheScenesAndTheScenarioCharacterIsHeldWeakly) {
    manager->_characterRigContainer = Speakers({ComponentId("Nana"), ComponentId("Finn")});
    StartManager();
    CharacterSkeletonAnimation* sceneNana = manager->GetCharacterAnimation("Nana");
    ASSERT_NE(sceneNana, nullptr);
    EXPECT_EQ(sceneNana->CharacterName(), "Nana");
    EXPECT_EQ(manager->GetCharacterAnimation("Stranger"), nullptr);

    // The parsed asset is copied into an object this test may change, so a rig container can be
    // attached before Init.
    auto asset = std::make_shared<DialogueAsset>(*Asset(R"({"dialogueContainers": []})"));
    asset->characterRigContainer = Speakers({ComponentId("Nana")});
    manager->Init(asset);
    CharacterSkeletonAnimation* assetNana = manager->GetCharacterAnimation("Nana");
    ASSERT_NE(assetNana, nullptr);
    // Nana is in both containers, so a different pointer proves that the asset's figure replaced
    // the scene's in the lookup.
    EXPECT_NE(assetNana, sceneNana);
    // Finn is only in the scene's container. Finding him after Init shows that the asset's
    // speakers are added over the scene's and do not replace the whole set.
    EXPECT_EQ(manager->GetCharacterAnimation("Finn")->gameObject().parent(),
              sceneNana->gameObject().parent());

    // The story character speaks as itself while it lives.
    engine::GameObject& character = engine::GameObject::Create("Character");
    // The figure is created under its own object, so destroying that object takes the figure with
    // it.
    CharacterSkeletonAnimation& live =
        *engine::Instantiate(manager->_characterRigContainer->characterRigs[0].rigAnimation, &character)
             .GetComponent<CharacterSkeletonAnimation>();
    manager->AddScenarioCharacterRig(live);
    EXPECT_EQ(manager->GetCharacterAnimation(DialogueManager::SCENARIO_CHARACTER_ID), &live);
    // The destruction takes effect at once, without a frame in between, so the next lookup must
    // already notice that the figure is gone and return null.
    engine::DestroyImmediate(character);
    EXPECT_EQ(manager->GetCharacterAnimation(DialogueManager::SCENARIO_CHARACTER_ID), nullptr);
}

// A scenario's dialogue pack: its main document and the documents beside it.
std::shared_ptr<const DialogueAsset> FromPack(const std::string& speakers,
                                              const std::string& speakerDocument = "") {
    std::vector<engine::ContentFile> documents;
    // The speakers text is spliced in as raw JSON, so it must be a complete value: an object, a
    // number, or a document name with its quotes.
    documents.emplace_back(
        "dialogue2", "",
        engine::json::Parse(R"({"dialogueContainers": [], "characterRigContainer": )" + speakers + "}"));
    // Present in each pack built here, so a skeleton named "FinnFigure" resolves while "Nowhere"
    // does not.
    documents.emplace_back("FinnFigure", "", engine::json::Parse(kFigure));
    if (!speakerDocument.empty())
        documents.emplace_back("Speakers2", "", engine::json::Parse(speakerDocument));
    // Orders the documents by name while this function still owns them; the next step moves them
    // into the pack. Upper case sorts before lower case, giving FinnFigure, Speakers2, dialogue2.
    std::sort(documents.begin(), documents.end(),
              [](const engine::ContentFile& a, const engine::ContentFile& b) { return a.Name() < b.Name(); });
    auto pack = std::make_shared<const engine::LoadedPack>("scenario2_world", "", std::move(documents),
                                                           std::vector<engine::SpritePtr>{});
    // The main document is chosen by name, so this must equal the name of the first document added
    // above. The error cases also look for it in their messages.
    engine::AssetContent content("dialogue2", {pack});
    return std::make_shared<const DialogueAsset>(
        DialogueReaders::ReadDialogueAsset(ContentNode::MainOf(content)));
}

// Both speakers share the rig "Cook", which is looked up in rigAnimations and in turn names its
// skeleton by document. The same text serves as an inline value and as the body of Speakers2.
constexpr const char* kPackSpeakers = R"({"characterRigs": [{"characterId": "Finn", "rigAnimation": "Cook"},
    {"characterId": "Nana", "rigAnimation": "Cook"}], "rigAnimations": {"Cook": {"skeleton": "FinnFigure",
    "characterAnimationsData": [{"animationId": "Idle_Normal", "isLoop": true}]}}})";

TEST_F(DialogueManagerTest, ADialoguePacksOwnSpeakersAreReadInPlaceOrFromADocumentAndJoinTheScenes) {
    // The scene knows only Nana, so a Finn found later can only have come from the pack.
    manager->_characterRigContainer = Speakers({ComponentId("Nana")});
    StartManager();
    CharacterSkeletonAnimation* sceneNana = manager->GetCharacterAnimation("Nana");
    // The first round puts the speakers object straight into the main document. The second puts
    // only the quoted name "Speakers2" there and moves the object into that document; both must
    // give the same result.
    for (const auto& [speakers, document] :
         {std::pair<std::string, std::string>{kPackSpeakers, ""}, {R"("Speakers2")", kPackSpeakers}}) {
        SCOPED_TRACE(speakers);
        std::shared_ptr<const DialogueAsset> asset = FromPack(speakers, document);
        ASSERT_NE(asset->characterRigContainer, nullptr);
        manager->Init(asset);
        CharacterSkeletonAnimation* finn = manager->GetCharacterAnimation("Finn");
        ASSERT_NE(finn, nullptr);
        EXPECT_EQ(finn->CharacterName(), "Finn");
        // A time above 0 shows that the rig reached the clip in FinnFigure, not merely that a
        // speaker of that name exists.
        EXPECT_GT(finn->GetAnimationTime("Idle_Normal"), 0.0f);
        EXPECT_NE(manager->GetCharacterAnimation("Nana"), sceneNana);  // the scenario's own Nana
    }

    // The cases go from a value of the wrong type, through a rig name missing from the table and a
    // clip missing from the skeleton, to documents the pack does not hold. For a missing document
    // the expected text is its name, not a field path.
    struct Case {
        const char* speakers;
        const char* field;  // named in the error, with the document
    } cases[] = {
        {"5", "characterRigContainer"},
        {R"({"characterRigs": [{"characterId": "Finn", "rigAnimation": "Nobody"}], "rigAnimations": {}})",
         "characterRigContainer.characterRigs[0].rigAnimation"},
        {R"({"characterRigs": [{"characterId": "Finn", "rigAnimation": "Cook"}],
             "rigAnimations": {"Cook": {"skeleton": "FinnFigure", "characterAnimationsData": [{"animationId": "Wave"}]}}})",
         "characterRigContainer.rigAnimations.Cook.characterAnimationsData[0].animationId"},
        {R"({"characterRigs": [{"characterId": "Finn", "rigAnimation": "Cook"}],
             "rigAnimations": {"Cook": {"skeleton": "Nowhere"}}})",
         "Nowhere"},
        {R"("Nowhere")", "Nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speakers);
        try {
            FromPack(c.speakers);
            // Reached only when reading succeeds. It records a failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("dialogue2"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST_F(DialogueManagerTest, TheFirstSegmentRowPlaysAndASegmentWithoutOneCallsBackAtOnce) {
    StartManager();
    BuildView();
    // The recording panel notes the id of each line shown and ends a line only when the test calls
    // Complete, which puts the end of the tree under the test's control.
    RecordingPanel& panel = Panel(view->dialogueBlackPanel, {DialogueKind::Black});
    view->InitPanels();
    auto asset = std::make_shared<DialogueAsset>(*Asset(R"({"dialogueContainers": [
        {"treeId": "First", "dialogues": [{"kind": "BlackDialogueDataSo", "id": "f", "dialogue": "1"}]},
        {"treeId": "Second", "dialogues": [{"kind": "BlackDialogueDataSo", "id": "s", "dialogue": "2"}]}]})"));
    // Segment 1 has two rows and segment 0 has none. The first row must win, so the panel shows
    // "f" and not "s".
    asset->dialoguePerSegments = {{1, ComponentId("First")}, {1, ComponentId("Second")}};
    manager->Init(asset);

    // With no row for segment 0 the callback runs inside the call itself, and the view stays
    // closed.
    manager->CheckForSegmentCompleteDialogue(0, [this] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(view->IsActive());

    manager->CheckForSegmentCompleteDialogue(1, [this] { ++completions; });
    EXPECT_EQ(panel.shown, (std::vector<std::string>{"f"}));
    // "f" is the only line of its tree, so completing it finishes the dialogue and the callback
    // raises the total from 1 to 2.
    panel.Complete();
    EXPECT_EQ(completions, 2);
}

TEST_F(DialogueManagerTest, TheContentNamesItsOpeningTreeSpeakersAndColours) {
    engine::ContentFolder folder(std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content");
    // Content is loaded before StartManager because colours are taken over at the start; profiles
    // set afterwards have no effect, as the first test shows.
    manager->LoadContent(folder.Open(DialogueManager::kContentFile), folder);
    StartManager();
    EXPECT_EQ(manager->initialDialogue.stringId, "Initial");
    CharacterSkeletonAnimation* nana = manager->GetCharacterAnimation("Nana");
    ASSERT_NE(nana, nullptr);
    EXPECT_GT(nana->GetAnimationTime("Idle_Normal"), 0.0f);
    for (const char* speaker : {"Nana", "Finn"})  // Finn's figure comes with scenario 2
        EXPECT_NE(manager->GetCharacterColor(speaker), manager->defaultCharacterColor) << speaker;
    EXPECT_THROW(
        manager->LoadContent(engine::ContentFile::FromText("Bad", R"({"initialDialogue": {"stringId": ""}})"),
                             folder),
        engine::ContentError);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Every chat line of the shipped scenarios has a speaker with a figure that
// stands in the line's expression, a colour of its own and a bubble for it.
TEST_F(DialogueManagerTest, EveryShippedChatLineHasItsSpeakersFigureColourAndBubble) {
    namespace fs = std::filesystem;
    engine::ContentFolder folder(std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content");
    manager->LoadContent(folder.Open(DialogueManager::kContentFile), folder);
    StartManager();
    // A fixed list of the expressions that have a bubble: a shipped line with another expression
    // fails until its name is added here.
    const std::set<std::string> bubbles = {"Normal", "Happy", "Sad"};
    // Counts the chat lines checked over all scenarios, for the final check that the loops found
    // any.
    int lines = 0;
    // Scenario folders must be numbered from 1 without a gap, since the first missing number ends
    // the loop: with 1, 2 and 4 present, only 1 and 2 are checked.
    for (int n = 1; fs::exists(fs::path(BLOOMVALE_SOURCE_DIR) / "content/Story" /
                               ("scenario" + std::to_string(n) + "_world"));
         ++n) {
        const std::string world = "content/Story/scenario" + std::to_string(n) + "_world/";
        std::ifstream in(fs::path(BLOOMVALE_SOURCE_DIR) / (world + "dialogue" + std::to_string(n) + ".json"));
        engine::json::Value value = engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
        // The chat lines alone: the other kinds' pictures and scenes are read from their packs.
        engine::json::Value chats = engine::json::Value::array();
        for (engine::json::Value& tree : value["dialogueContainers"]) {
            // This array hides the outer counter of the same name inside the loop body; the
            // counter itself is raised further down.
            engine::json::Value lines = engine::json::Value::array();
            for (engine::json::Value& entry : tree["dialogues"])
                if (entry["kind"] == "ChatDialogueDataSo") {
                    // The link is not needed here: the check below walks each tree's list entry by
                    // entry and follows no links.
                    entry.erase("nextDialogueData");
                    lines.push_back(entry);
                }
            tree["dialogues"] = lines;
            // A tree left without chat lines is dropped whole.
            if (!lines.empty()) chats.push_back(tree);
        }
        value["dialogueContainers"] = chats;
        // The scenario's own speakers, their skeletons documents of its pack.
        engine::json::Value speakers = value.value("characterRigContainer", engine::json::Value());
        // The speakers are taken out before reading because the node below is built with a null
        // content pointer, leaving no pack to find their documents in. They are loaded separately
        // with a file lookup of their own.
        value.erase("characterRigContainer");
        auto asset = std::make_shared<DialogueAsset>(
            DialogueReaders::ReadDialogueAsset(ContentNode(nullptr, "dialogue", value)));
        if (!speakers.is_null())
            asset->characterRigContainer = CharacterRigContainer::Load(
                engine::ContentFile("dialogue", {}, speakers), [&world](const std::string& document) {
                    // Turns a document name into a file of the scenario's world folder: in
                    // scenario 2, "FinnFigure" becomes
                    // content/Story/scenario2_world/FinnFigure.json.
                    std::ifstream doc(fs::path(BLOOMVALE_SOURCE_DIR) / (world + document + ".json"));
                    return engine::ContentFile::FromText(
                        document, std::string(std::istreambuf_iterator<char>(doc), {}));
                });
        // One manager takes the scenarios in turn, so the lookups below must come after this
        // scenario's Init.
        manager->Init(asset);
        // The story character's lines carry her name, the episode list's.
        std::ifstream entryIn(fs::path(BLOOMVALE_SOURCE_DIR) / ("content/Story/scenario" + std::to_string(n) +
                                                                "/scenario" + std::to_string(n) + ".json"));
        std::ifstream characterIn(fs::path(BLOOMVALE_SOURCE_DIR) /
                                  (world + "char" + std::to_string(n) + ".json"));
        const engine::json::Value entry =
            engine::json::Parse(std::string(std::istreambuf_iterator<char>(entryIn), {}));
        const engine::json::Value characterEntity =
            engine::json::Parse(std::string(std::istreambuf_iterator<char>(characterIn), {}));
        std::string name;
        // If several components are of kind Character, the last one gives the name; with none, the
        // name stays empty.
        for (const engine::json::Value& component : characterEntity["scenarioEntityPrefab"]["components"])
            if (component["kind"] == "Character") name = component.value("characterName", "");
        EXPECT_EQ(name, entry["characterName"].get<std::string>()) << world;
        std::ifstream skeletonIn(fs::path(BLOOMVALE_SOURCE_DIR) /
                                 (world + "char" + std::to_string(n) + "_skeleton.json"));
        // The story character is not looked up through the manager, as this test never adds a live
        // figure for her. Her clips are checked in the skeleton data instead.
        std::shared_ptr<const engine::SkeletonData> character =
            engine::SkeletonData::Load(engine::ContentFile::FromText(
                "char", std::string(std::istreambuf_iterator<char>(skeletonIn), {})));
        for (const DialogueContainer& tree : asset->dialogueContainers)
            for (const std::shared_ptr<const BaseDialogueDataSo>& entry : tree.dialogues) {
                auto chat = std::dynamic_pointer_cast<const ChatDialogueDataSo>(entry);
                if (chat == nullptr) continue;
                ++lines;
                const std::string& speaker = chat->speakerCharacter.characterId.stringId;
                // Joins the prefix and the line's expression: "Happy" asks for the clip
                // "Idle_Happy".
                const std::string clip = "Idle_" + chat->speakerCharacter.expressionId.stringId;
                SCOPED_TRACE(world + tree.treeId.stringId + "/" + entry->id.stringId);
                EXPECT_TRUE(bubbles.contains(chat->speakerCharacter.expressionId.stringId));
                EXPECT_NE(manager->GetCharacterColor(speaker), manager->defaultCharacterColor);
                if (speaker == DialogueManager::SCENARIO_CHARACTER_ID) {
                    EXPECT_NE(character->FindAnimation(clip), nullptr);
                    continue;
                }
                CharacterSkeletonAnimation* figure = manager->GetCharacterAnimation(speaker);
                // The figure is dereferenced next, so a missing one has to stop here. This leaves
                // the whole test, and later lines and scenarios go unchecked in that run.
                ASSERT_NE(figure, nullptr);
                EXPECT_GT(figure->GetISkeletonAnimation()->AnimationDuration(clip), 0.0f);
            }
    }
    // Without this, the test would pass when no folder or chat line was found; at least 11 lines
    // are required.
    EXPECT_GT(lines, 10);
}

}  // namespace
}  // namespace game::testing
