/*
 * Plays small dialogue trees, written as JSON, through the manager and the view and checks the
 * chat boxes that come out. Line writes an entry, Tree wraps the entries, Play starts the tree and
 * Tap moves it on; the tests then read chat->boxList, the reported events and completions. The
 * list gains a box for each chat line shown and is emptied once the tree's last chat line is
 * completed. StoryCharacter adds a dressed figure whose look is copied into the boxes, while the
 * name substitution is tested on plain strings without a world.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueChatPanel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/CharacterRig/CharacterRigAnimationNonUI.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemBone.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueChatBox.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueImageBox.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueWorld.h"

namespace game::testing {
namespace {

// One bone and no slots are enough, as no test looks at what the skeleton draws. The clip names
// end in the two expression ids used by the lines, Normal and Happy.
constexpr const char* kFigure = R"({"bones": [{"name": "root"}], "slots": [],
    "animations": [{"name": "Idle_Normal", "duration": 1}, {"name": "Idle_Happy", "duration": 1}]})";

class DialogueChatPanelTest : public DialogueWorld {
protected:
    // Rigs and colours are put on the manager before it starts, and the view is built before chat
    // is taken from it, since the panel belongs to the view.
    DialogueChatPanelTest() {
        manager->_characterRigContainer = CharacterRigContainer::Make(
            {ComponentId("Nana")}, kFigure, {{"Idle_Normal", "None", true}, {"Idle_Happy", "None", true}});
        manager->colorProfiles = {{ComponentId("Nana"), engine::Color(0.8f, 0.7f, 1.0f)}};
        StartManager();
        BuildView();
        chat = dynamic_cast<DialogueChatPanel*>(view->dialogueChatPanel.Get());
        GameManager::PlayerName = "Anna";
    }
    // PlayerName is static and would outlive the fixture, so it is cleared here to keep "Anna" out
    // of other tests.
    ~DialogueChatPanelTest() override { GameManager::PlayerName.clear(); }

    // Loads the trees, starts one and runs a single frame. The callback counts every end of the
    // dialogue, so a test can tell one completion from two. A test that must look before the first
    // frame has to call Init and SetView itself.
    void Play(const std::string& trees, const std::string& tree = "T") {
        manager->Init(Asset(trees));
        view->SetView(tree, [this] { ++completions; });
        RunFrames(1);
    }
    // Writes one chat entry as JSON. An empty next leaves nextDialogueData out, which makes the
    // entry the last of its tree. The side is 0 for left, 1 for right and -1 for none. The strings
    // are pasted in unescaped, so a quote or a backslash in them would break the JSON.
    static std::string Line(const std::string& id, const std::string& next, const std::string& text,
                            const std::string& speaker = "Nana", int side = 0, bool autoPlay = false,
                            const std::string& expression = "Normal") {
        return R"({"kind": "ChatDialogueDataSo", "id": ")" + id + R"(", )" +
               (next.empty() ? "" : R"("nextDialogueData": ")" + next + R"(", )") + R"("dialogueText": ")" +
               text + R"(", "characterPosition": )" + std::to_string(side) + R"(, "canAutoPlay": )" +
               (autoPlay ? "true" : "false") + R"(, "speakerCharacter": {"characterId": ")" + speaker +
               R"(", "expressionId": ")" + expression + R"("}})";
    }
    static std::string Tree(const std::string& entries) {
        return R"({"dialogueContainers": [{"treeId": "T", "dialogues": [)" + entries + "]}]}";
    }
    // Gives null both past the end of the list and for a box of another kind, so a test can assert
    // on it before using it.
    DialogueChatBox* Box(std::size_t i) const {
        return i < chat->boxList.size() ? dynamic_cast<DialogueChatBox*>(chat->boxList[i].Get()) : nullptr;
    }
    // A press on the panel and its release, where it was pressed or moved by dx.
    void Tap(float dx = 0.0f) {
        // The pointer goes down in Input and a frame passes before the panel hears of the press,
        // so both agree that it is held. The release is fed to Input alone, and the panel acts on
        // it in the frame run afterwards. With dx 30 the pointer goes from x 100 to 130 before it
        // is let go.
        engine::Input::FeedPointer(0, 100.0f, 200.0f, true);
        RunFrames(1);
        engine::PointerEventData press;
        press.position = {100.0f, 200.0f};
        chat->OnPointerDown(press);
        if (dx != 0.0f) engine::Input::FeedPointerMove(0, 100.0f + dx, 200.0f);
        engine::Input::FeedPointer(0, 100.0f + dx, 200.0f, false);
        RunFrames(1);
    }

    DialogueChatPanel* chat = nullptr;
    int completions = 0;
};

TEST_F(DialogueChatPanelTest,
       TheLineNamesAndColoursItsSpeakerOnTheBubbleOfItsExpressionAndSaysThePlayersName) {
    Play(Tree(Line("a", "", "<PLAYER_NAME>? Yes, <PLAYER_NAME>!", "Nana", 0, false, "Happy")));
    ASSERT_NE(Box(0), nullptr);
    DialogueChatBox& box = *Box(0);
    EXPECT_EQ(box.dialogueText.Get()->text(), "Anna? Yes, Anna!");
    EXPECT_EQ(box.nameText.Get()->text(), "Nana");
    EXPECT_EQ(box.nameBase.Get()->color, engine::Color(0.8f, 0.7f, 1.0f));
    EXPECT_EQ(box.characterBase.Get()->color, engine::Color(0.8f, 0.7f, 1.0f));
    // Each bubble carries the expression it is for in ProfileId. Only the matching one is on, and
    // the box's dialogueText refers to the label inside it, so text put on another bubble's label
    // would never be seen.
    ChatBoxBackground* happy = box.boxBackground[1].Get();
    EXPECT_EQ(happy->ProfileId().stringId, "Happy");
    EXPECT_TRUE(happy->gameObject().activeSelf());
    EXPECT_FALSE(box.boxBackground[0].Get()->gameObject().activeSelf());
    EXPECT_EQ(box.dialogueText.Get(), happy->GetDialogueText());
    CharacterSkeletonAnimation* figure = box.dialogueCharacter.Get()->CharacterAnimation();
    ASSERT_NE(figure, nullptr);
    EXPECT_NE(figure, manager->GetCharacterAnimation("Nana"));  // a copy, in the box
    // Climbs the parents from the figure to the top. The copy has to hang somewhere below this
    // box, or it would not move and turn with it.
    bool underBox = false;
    for (engine::GameObject* at = &figure->gameObject(); at != nullptr; at = at->parent())
        underBox = underBox || at == &box.gameObject();
    EXPECT_TRUE(underBox);
}

TEST_F(DialogueChatPanelTest,
       RightAndNoSideLinesAreMirroredWithTheirTextsTurnedBackAndTheLeftStoryCharacterTurnsAlone) {
    // The last line is spoken by "ScenarioCharacter", so her rig must be handed to the manager
    // before the tree is played.
    engine::GameObject& character = engine::GameObject::Create("StoryCharacter");
    engine::Instantiate(manager->_characterRigContainer->characterRigs[0].rigAnimation, &character);
    manager->AddScenarioCharacterRig(*character.GetComponentInChildren<CharacterSkeletonAnimation>());
    Play(Tree(Line("r", "n", "right", "Nana", 1) + "," + Line("n", "l", "none", "Nana", -1) + "," +
              Line("l", "s", "left", "Nana", 0) + "," + Line("s", "", "me", "ScenarioCharacter", 0)));
    // Four lines take three taps. A fourth would complete the last line and empty the list before
    // it is examined.
    for (int i = 0; i < 3; ++i)
        Tap();
    ASSERT_EQ(chat->boxList.size(), 4u);
    // Compares against 90 degrees so that a half turn is told from none without testing floats for
    // equality. The angles are local: a text turned half round inside a box turned half round
    // comes to 360 degrees and reads normally.
    auto turned = [](const engine::Component* c) { return c->transform().localEulerAngles().y > 90.0f; };
    // The rows follow the lines r, n, l and s. On a mirrored box the figure needs no turn of its
    // own because it turns with the box; on the story character's unmirrored box the figure is the
    // only part turned.
    struct Expect {
        bool box, name, text, figure;
    } expected[] = {{true, true, true, false},
                    {true, true, true, false},
                    {false, false, false, false},
                    {false, false, false, true}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        DialogueChatBox& box = *Box(i);
        EXPECT_EQ(turned(&box), expected[i].box);
        EXPECT_EQ(turned(box.nameText.Get()), expected[i].name);
        EXPECT_EQ(turned(box.dialogueText.Get()), expected[i].text);
        EXPECT_EQ(turned(box.dialogueCharacter.Get()), expected[i].figure);
    }
}

TEST_F(DialogueChatPanelTest, AnAcceptedTapIsReportedAndCompletesTheAppearedLineButAMovedPressIsNoTap) {
    Play(Tree(Line("a", "b", "one") + "," + Line("b", "", "two")));
    // This further frame lets the box finish appearing. Before that a tap would only show the box
    // whole and would not complete the line.
    RunFrames(1);
    ASSERT_TRUE(chat->isTapped);
    // Moved by 30, the press counts as no tap: no box is added and no event follows the start
    // event.
    Tap(30.0f);
    EXPECT_EQ(chat->boxList.size(), 1u);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Conversation_Start"}));
    Tap();
    ASSERT_EQ(DialogueEvents().size(), 2u);
    // NodeId names the line that the tap completed, a, and not b, which is shown by then.
    EXPECT_EQ(DialogueEvents()[1], engine::json::Value::parse(R"({"event": "Dialogue_Continue_Button_Click",
                                            "parameters": {"Scenario_Id": "2", "NodeId": "a"}})"));
    EXPECT_EQ(chat->boxList.size(), 2u);  // the history keeps the first line above the second
    EXPECT_EQ(chat->DialogueData()->id.stringId, "b");
}

TEST_F(DialogueChatPanelTest, ATapBeforeTheBoxHasAppearedShowsItWholeAndTheNextTapCompletesIt) {
    Play(Tree(Line("a", "", "one")));
    DialogueChatBox& box = *Box(0);
    // Play has already run a frame, so the half-appeared state is set up by hand: the routine is
    // stopped, the flag cleared and the scale halved. With the routine stopped, a scale of 1
    // afterwards must come from the tap.
    box.initAnimRoutine.Stop();  // still appearing
    chat->isTapped = false;
    box.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    Tap();
    EXPECT_TRUE(chat->isTapped);
    EXPECT_EQ(box.transform().localScale().x, 1.0f);
    EXPECT_TRUE(view->IsActive());
    // The line has no next entry, so completing it closes the view, empties the history and runs
    // the callback once.
    Tap();
    EXPECT_FALSE(view->IsActive());
    EXPECT_TRUE(chat->boxList.empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogueChatPanelTest, AnAutoPlayLineMovesOnOneFrameAfterItsBoxHasAppeared) {
    // Play is not used, as its built-in frame would run past the first check. The count is one box
    // after no frame, still one after the first and two after the second.
    manager->Init(Asset(Tree(Line("a", "b", "one", "Nana", 0, true) + "," + Line("b", "", "two"))));
    view->SetView("T", [this] { ++completions; });
    EXPECT_EQ(chat->boxList.size(), 1u);
    RunFrames(1);  // the box appears
    EXPECT_EQ(chat->boxList.size(), 1u);
    RunFrames(1);  // one frame later
    EXPECT_EQ(chat->boxList.size(), 2u);
    EXPECT_EQ(chat->DialogueData()->id.stringId, "b");
}

TEST_F(DialogueChatPanelTest, TheHistoryStaysOverOtherPanelsEntriesAndEndsWithTheTreesLastChatLine) {
    RecordingPanel& black = Panel(view->dialogueBlackPanel, {DialogueKind::Black});
    // The view has to set up its panels again after the black one is replaced, and before the tree
    // starts, so that the card reaches the recording panel.
    view->InitPanels();
    Play(Tree(Line("a", "card", "one") +
              R"(, {"kind": "BlackDialogueDataSo", "id": "card", "nextDialogueData": "b",
              "dialogue": "Later"}, )" +
              Line("b", "", "two")));
    RunFrames(1);
    Tap();
    EXPECT_EQ(black.shown, (std::vector<std::string>{"card"}));
    EXPECT_FALSE(chat->gameObject().activeSelf());
    // The chat object is off while the card shows, but its box is kept. That is why completing the
    // card brings the count to two and not back to one.
    EXPECT_EQ(chat->boxList.size(), 1u);
    black.Complete();
    EXPECT_TRUE(chat->gameObject().activeSelf());
    EXPECT_EQ(chat->boxList.size(), 2u);
    RunFrames(1);
    // Line b has no next entry, so this tap ends the tree and the history is emptied with it.
    Tap();
    EXPECT_TRUE(chat->boxList.empty());
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogueChatPanelTest,
       APictureEntryWithoutABoxTemplateRaisesAndASpeakerWithoutAFigureSpeaksUnderItsId) {
    engine::LogCapture log;
    // "Stranger" has neither a rig nor a colour profile. The line is still shown, with the id as
    // the name and no figure in the box.
    Play(Tree(Line("a", "b", "who am I", "Stranger") + "," + Line("b", "", "again", "Stranger")));
    EXPECT_EQ(Box(0)->nameText.Get()->text(), "Stranger");
    EXPECT_EQ(Box(0)->dialogueCharacter.Get()->CharacterAnimation(), nullptr);
    RunFrames(1);
    Tap();
    // Two lines by the same unknown speaker give one warning, not one each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    // Without this template the picture entry has no box to be made from. The sprite root points
    // at the source tree's content so that UI/Card can be found, and the exception then comes from
    // the missing template and not from loading.
    chat->imageBoxPrefab = {};
    engine::SpriteLibrary::SetRoot(std::string(BLOOMVALE_SOURCE_DIR) + "/content");
    view->HideView();
    manager->Init(Asset(R"({"dialogueContainers": [{"treeId": "P", "dialogues": [
        {"kind": "ImageDialogueDataSo", "id": "p", "dialogueImageSprite": "UI/Card"}]}]})"));
    try {
        // The first entry is shown within SetView itself, so the exception comes straight out of
        // this call.
        view->SetView("P", {});
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No ChatBox Found For Given Type ImageDialogueDataSo");
    }
    // The sprite root is static too, so it is put back for whatever test runs next.
    engine::SpriteLibrary::SetRoot("content");
}

// In the third case the name begins with a bold tag. Only its opening angle bracket is wrapped in
// a noparse pair; the rest, b>Bo, follows unchanged, so the name appears as typed and does not
// turn the text bold.
TEST(DialogueChatBoxNames, ThePlayersNameIsPutInEveryPlaceAndCannotOpenATag) {
    struct Case {
        const char* line;
        const char* name;
        const char* shown;
    } cases[] = {
        {"Hi <PLAYER_NAME>, <PLAYER_NAME>!", "Anna", "Hi Anna, Anna!"},
        {"No name here", "Anna", "No name here"},
        {"<PLAYER_NAME>", "<b>Bo", "<noparse><</noparse>b>Bo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogueChatBox::SubstitutePlayerName(c.line, c.name), c.shown) << c.line;
}

// The story character as her template builds her: a world skeleton on her
// root and her looks as objects under "Items", one shown at a time.
struct StoryCharacter {
    // These pointers refer to objects living in the engine's world. The struct creates them but
    // has no destructor, so the character stays in the scene when it goes out of scope.
    engine::GameObject* root = nullptr;
    CharacterRigAnimationNonUI* figure = nullptr;

    StoryCharacter() {
        root = &engine::GameObject::Create("Mira");
        engine::SkeletonAnimation& skeleton = root->AddComponent<engine::SkeletonAnimation>();
        skeleton.Initialize(
            engine::SkeletonData::Load(engine::ContentFile::FromText("char1_skeleton", kFigure)));
        // The skeleton sorts at 9 and each look at 12. The gap of three is what a copy must keep.
        skeleton.sortingOrder = 9;
        figure = &root->AddComponent<CharacterRigAnimationNonUI>();
        figure->skeletonAnimation = &skeleton;
        root->AddComponent<Character>().characterRigAnimationNonUI = figure;
        engine::GameObject& items = engine::GameObject::Create("Items", root);
        for (const char* look : {"DressYellow", "DressBlue"}) {
            engine::GameObject& item = engine::GameObject::Create(look, &items);
            item.transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
            engine::SpriteRenderer& renderer = item.AddComponent<engine::SpriteRenderer>();
            renderer.SetSprite(std::string("Story/S1/") + look);
            renderer.sortingOrder = 12;
            item.AddComponent<CharacterItemBone>();  // stands for the behaviours that dress her
        }
        // Both looks are active when created; this leaves only the yellow one on.
        Wear("DressYellow");
    }
    // Switches on the look of that name and every other one off, so a name that matches none would
    // leave her wearing nothing.
    void Wear(const std::string& look) {
        for (engine::GameObject* item : root->Find("Items")->Children())
            item->SetActive(item->name() == look);
    }
};

TEST_F(DialogueChatPanelTest, TheStoryCharacterSpeaksUnderHerNameInACopyOfWhatSheWearsAtThatLine) {
    StoryCharacter mira;
    manager->AddScenarioCharacterRig(*mira.figure);
    Play(Tree(Line("a", "b", "one", "ScenarioCharacter") + "," + Line("b", "", "two", "ScenarioCharacter")));
    // A figure without a name speaks under the speaker's id.
    EXPECT_EQ(Box(0)->nameText.Get()->text(), "ScenarioCharacter");

    // Name and dress change between the two lines. Box 0 is already built and must keep the yellow
    // dress, while box 1 is made after the change and must show the new name and the blue one.
    mira.figure->characterName = "Mira";
    mira.Wear("DressBlue");
    RunFrames(1);
    Tap();
    ASSERT_NE(Box(1), nullptr);
    EXPECT_EQ(Box(1)->nameText.Get()->text(), "Mira");
    struct Expect {
        const char* worn;
        const char* notWorn;
    };
    const Expect expected[] = {{"DressYellow", "DressBlue"}, {"DressBlue", "DressYellow"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CharacterSkeletonAnimation* copy = Box(i)->dialogueCharacter.Get()->CharacterAnimation();
        ASSERT_NE(copy, nullptr);
        engine::GameObject* worn = copy->gameObject().Find(std::string("Items/") + expected[i].worn);
        ASSERT_NE(worn, nullptr);
        // Null means that the look was not copied at all, not that it is switched off: Find also
        // reaches inactive objects, as the lookup of the yellow dress on the character below needs
        // while she wears the blue.
        EXPECT_EQ(copy->gameObject().Find(std::string("Items/") + expected[i].notWorn), nullptr);
        const engine::SpriteRenderer* renderer = worn->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sprite, mira.root->Find(std::string("Items/") + expected[i].worn)
                                        ->GetComponent<engine::SpriteRenderer>()
                                        ->sprite);
        // Drawn three orders above the figure, as in the world, wherever the figure now sorts.
        const auto* skeleton = dynamic_cast<const engine::SkeletonAnimation*>(copy->GetISkeletonAnimation());
        ASSERT_NE(skeleton, nullptr);
        // She was built with 12 over 9, so the difference is 3. The orders themselves are not
        // compared, since a box may sort its figure elsewhere.
        EXPECT_EQ(renderer->sortingOrder - skeleton->sortingOrder, 3);
        // The copy takes the look alone; the behaviour attached to the original item must not come
        // along.
        EXPECT_EQ(worn->GetComponent<CharacterItemBone>(), nullptr);
    }
    // The character herself is as she was.
    EXPECT_NE(mira.root->Find("Items/DressBlue")->GetComponent<CharacterItemBone>(), nullptr);
    // Still the order she was built with, so any sorting was done on the copy.
    EXPECT_EQ(mira.root->Find("Items/DressBlue")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 12);
}

}  // namespace
}  // namespace game::testing
