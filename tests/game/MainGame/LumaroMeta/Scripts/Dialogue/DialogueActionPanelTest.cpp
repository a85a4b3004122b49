#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActionPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "tests/game/MainGame/UI/Popups/PopupTestSupport.h"

namespace game::popup_test {
namespace {

/// The action panel beside the popup layer, with its binds as the game's content has them.
class DialogueActionPanelTest : public PopupTest {
protected:
    DialogueActionPanelTest() {
        engine::GameObject& story = engine::GameObject::Create("LumaroManager");
        story.SetActive(false);
        LumaroPlayerDataHandler& save = story.AddComponent<LumaroPlayerDataHandler>();
        story.AddComponent<LumaroManager>().lumaroPlayerDataHandler = &save;
        story.SetActive(true);
        save.LoadData();
        panel.Init([this](const IDialoguePanel::Entry& entry) {
            completed.push_back(entry);
            eventsAtCompletion = EventNames();
        });
    }
    ~DialogueActionPanelTest() override { GameManager::PlayerName.clear(); }

    static std::shared_ptr<ActionDialogueDataSo> Action(int id) {
        auto entry = std::make_shared<ActionDialogueDataSo>();
        entry->id = ComponentId("Act");
        entry->actionId = id;
        return entry;
    }
    static DialogueActionPanel& Panel(const std::string& binds) {
        engine::GameObject& holder = engine::GameObject::Create("Holder");
        return DialogueActionPanel::Template(holder,
                                             engine::ContentFile::FromText("DialogueActionBinds", binds));
    }

    void ConfirmName(const std::string& name) {
        PlayerNameInputView& popup = *run->playerName;
        popup.inputField.Get()->AppendText(name);
        Press(popup, "Panel/OkayButton");
        Advance(1.0);
    }

    DialogueActionPanel& panel = Panel(R"([{"id": 1, "action": "PlayerNameInput"}])");
    std::vector<IDialoguePanel::Entry> completed;
    std::vector<std::string> eventsAtCompletion;
};

TEST_F(DialogueActionPanelTest, TheNameActionCompletesOnceANameIsConfirmedAndReportsItAfterTheHide) {
    panel.SetPanel(Action(1));
    EXPECT_FALSE(panel.gameObject().activeSelf());  // shows nothing of its own
    PlayerNameInputView& popup = *run->playerName;
    ASSERT_TRUE(popup.IsActive());
    EXPECT_FALSE(popup.closeButton.Get()->activeSelf());
    PressBack();
    EXPECT_TRUE(popup.IsActive());

    popup.inputField.Get()->AppendText("Anna Lee");
    Press(popup, "Panel/OkayButton");
    Advance(1.0);
    EXPECT_FALSE(popup.IsActive());
    ASSERT_EQ(completed.size(), 1u);
    // The dialogue goes on first; the report follows the hide.
    EXPECT_EQ(std::count(eventsAtCompletion.begin(), eventsAtCompletion.end(), "User_Name_Entered"), 0);
    EXPECT_EQ(EventNames().back(), "User_Name_Entered");
    EXPECT_EQ(GameManager::PlayerName, "AnnaLee");
}

// A skip must not cost the player the name prompt, nor let a late name start
// the skipped dialogue's next line under another dialogue.
TEST_F(DialogueActionPanelTest, ASkippedDialogueStillAsksForTheNameAndItsEndReachesOnlyTheSkipsCallers) {
    auto card = std::make_shared<BlackDialogueDataSo>();
    auto ask = Action(1);
    auto chat = std::make_shared<ChatDialogueDataSo>();
    card->nextDialogueData = ask;
    ask->nextDialogueData = chat;
    int after = 0;

    // Skipped on the card: the prompt ahead is found, and asked for as the view goes.
    EXPECT_EQ(panel.SkippedAction(chat), nullptr);
    ASSERT_EQ(panel.SkippedAction(card), ask);
    panel.OnViewHide();
    panel.AfterSkippedAction(ask, [&] { ++after; });
    ASSERT_TRUE(run->playerName->IsActive());
    EXPECT_EQ(after, 0);
    ConfirmName("Robin");
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(GameManager::PlayerName, "Robin");
    EXPECT_EQ(panel.SkippedAction(card), nullptr);  // asked once

    // Skipped while the prompt stands: it stays until confirmed, then ends no dialogue line.
    panel.SetPanel(ask);
    panel.OnViewHide();
    ASSERT_EQ(panel.SkippedAction(ask), ask);
    panel.AfterSkippedAction(ask, [&] { ++after; });
    ConfirmName("Sam");
    EXPECT_EQ(after, 2);
    EXPECT_TRUE(completed.empty());
    panel.AfterSkippedAction(ask, [&] { ++after; });  // already in: the callers go on at once
    EXPECT_EQ(after, 3);
}

TEST_F(DialogueActionPanelTest, AnIdWithoutABindNeverCompletes) {
    panel.SetPanel(Action(7));
    Advance(1.0);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(run->playerName->IsActive());
}

TEST_F(DialogueActionPanelTest, BindsNamingNoActionAreRefusedByField) {
    try {
        Panel(R"([{"id": 1, "action": "PlayerNameInput"}, {"id": 2, "action": "Dance"}])");
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("[1].action"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace game::popup_test
