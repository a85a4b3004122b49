#include "game/MainGame/DialogueSystem/DialogueManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonData.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueWorld.h"

namespace game::testing {
namespace {

constexpr const char* kFigure = R"({"bones": [{"name": "root"}], "slots": [],
                                   "animations": [{"name": "Idle_Normal", "duration": 1}]})";

class DialogueManagerTest : public DialogueWorld {
protected:
    static std::shared_ptr<const CharacterRigContainer> Speakers(std::vector<ComponentId> ids) {
        return CharacterRigContainer::Make(ids, kFigure, {{"Idle_Normal", "None", true}});
    }
    int completions = 0;
};

TEST_F(DialogueManagerTest, TheFirstColourProfileOfAnIdWinsAndASpeakerWithoutOneGetsTheDefault) {
    manager->defaultCharacterColor = engine::Color(0.5f, 0.5f, 0.5f);
    manager->colorProfiles = {{ComponentId("Nana"), engine::Color(1, 0, 0)},
                              {ComponentId("Nana"), engine::Color(0, 1, 0)},
                              {ComponentId("Finn"), engine::Color(0, 0, 1)}};
    StartManager();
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

    auto asset = std::make_shared<DialogueAsset>(*Asset(R"({"dialogueContainers": []})"));
    asset->characterRigContainer = Speakers({ComponentId("Nana")});
    manager->Init(asset);
    CharacterSkeletonAnimation* assetNana = manager->GetCharacterAnimation("Nana");
    ASSERT_NE(assetNana, nullptr);
    EXPECT_NE(assetNana, sceneNana);
    EXPECT_EQ(manager->GetCharacterAnimation("Finn")->gameObject().parent(),
              sceneNana->gameObject().parent());

    // The story character speaks as itself while it lives.
    engine::GameObject& character = engine::GameObject::Create("Character");
    CharacterSkeletonAnimation& live =
        *engine::Instantiate(manager->_characterRigContainer->characterRigs[0].rigAnimation, &character)
             .GetComponent<CharacterSkeletonAnimation>();
    manager->AddScenarioCharacterRig(live);
    EXPECT_EQ(manager->GetCharacterAnimation(DialogueManager::SCENARIO_CHARACTER_ID), &live);
    engine::DestroyImmediate(character);
    EXPECT_EQ(manager->GetCharacterAnimation(DialogueManager::SCENARIO_CHARACTER_ID), nullptr);
}

TEST_F(DialogueManagerTest, TheFirstSegmentRowPlaysAndASegmentWithoutOneCallsBackAtOnce) {
    StartManager();
    BuildView();
    RecordingPanel& panel = Panel(view->dialogueBlackPanel, {DialogueKind::Black});
    view->InitPanels();
    auto asset = std::make_shared<DialogueAsset>(*Asset(R"({"dialogueContainers": [
        {"treeId": "First", "dialogues": [{"kind": "BlackDialogueDataSo", "id": "f", "dialogue": "1"}]},
        {"treeId": "Second", "dialogues": [{"kind": "BlackDialogueDataSo", "id": "s", "dialogue": "2"}]}]})"));
    asset->dialoguePerSegments = {{1, ComponentId("First")}, {1, ComponentId("Second")}};
    manager->Init(asset);

    manager->CheckForSegmentCompleteDialogue(0, [this] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(view->IsActive());

    manager->CheckForSegmentCompleteDialogue(1, [this] { ++completions; });
    EXPECT_EQ(panel.shown, (std::vector<std::string>{"f"}));
    panel.Complete();
    EXPECT_EQ(completions, 2);
}

TEST_F(DialogueManagerTest, TheContentNamesItsOpeningTreeSpeakersAndColours) {
    engine::ContentFolder folder(std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content");
    manager->LoadContent(folder.Open(DialogueManager::kContentFile), folder);
    StartManager();
    EXPECT_EQ(manager->initialDialogue.stringId, "Initial");
    for (const char* speaker : {"Nana", "Finn"}) {
        SCOPED_TRACE(speaker);
        CharacterSkeletonAnimation* figure = manager->GetCharacterAnimation(speaker);
        ASSERT_NE(figure, nullptr);
        EXPECT_GT(figure->GetAnimationTime("Idle_Normal"), 0.0f);
        EXPECT_NE(manager->GetCharacterColor(speaker), manager->defaultCharacterColor);
    }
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
    const std::set<std::string> bubbles = {"Normal", "Happy", "Sad"};
    int lines = 0;
    for (int n = 1; fs::exists(fs::path(BLOOMVALE_SOURCE_DIR) / "content/Story" /
                               ("scenario" + std::to_string(n) + "_world"));
         ++n) {
        const std::string world = "content/Story/scenario" + std::to_string(n) + "_world/";
        std::ifstream in(fs::path(BLOOMVALE_SOURCE_DIR) / (world + "dialogue" + std::to_string(n) + ".json"));
        engine::json::Value value = engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
        // The chat lines alone: the other kinds' pictures and scenes are read from their packs.
        engine::json::Value chats = engine::json::Value::array();
        for (engine::json::Value& tree : value["dialogueContainers"]) {
            engine::json::Value lines = engine::json::Value::array();
            for (engine::json::Value& entry : tree["dialogues"])
                if (entry["kind"] == "ChatDialogueDataSo") {
                    entry.erase("nextDialogueData");
                    lines.push_back(entry);
                }
            tree["dialogues"] = lines;
            if (!lines.empty()) chats.push_back(tree);
        }
        value["dialogueContainers"] = chats;
        DialogueAsset asset = DialogueReaders::ReadDialogueAsset(ContentNode(nullptr, "dialogue", value));
        std::ifstream skeletonIn(fs::path(BLOOMVALE_SOURCE_DIR) /
                                 (world + "char" + std::to_string(n) + "_skeleton.json"));
        std::shared_ptr<const engine::SkeletonData> character =
            engine::SkeletonData::Load(engine::ContentFile::FromText(
                "char", std::string(std::istreambuf_iterator<char>(skeletonIn), {})));
        for (const DialogueContainer& tree : asset.dialogueContainers)
            for (const std::shared_ptr<const BaseDialogueDataSo>& entry : tree.dialogues) {
                auto chat = std::dynamic_pointer_cast<const ChatDialogueDataSo>(entry);
                if (chat == nullptr) continue;
                ++lines;
                const std::string& speaker = chat->speakerCharacter.characterId.stringId;
                const std::string clip = "Idle_" + chat->speakerCharacter.expressionId.stringId;
                SCOPED_TRACE(world + tree.treeId.stringId + "/" + entry->id.stringId);
                EXPECT_TRUE(bubbles.contains(chat->speakerCharacter.expressionId.stringId));
                EXPECT_NE(manager->GetCharacterColor(speaker), manager->defaultCharacterColor);
                if (speaker == DialogueManager::SCENARIO_CHARACTER_ID) {
                    EXPECT_NE(character->FindAnimation(clip), nullptr);
                    continue;
                }
                CharacterSkeletonAnimation* figure = manager->GetCharacterAnimation(speaker);
                ASSERT_NE(figure, nullptr);
                EXPECT_GT(figure->GetISkeletonAnimation()->AnimationDuration(clip), 0.0f);
            }
    }
    EXPECT_GT(lines, 10);
}

}  // namespace
}  // namespace game::testing
