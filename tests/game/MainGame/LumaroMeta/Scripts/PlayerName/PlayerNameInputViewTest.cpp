/*
 * Drives the name popup as a player would: text goes into its field, its buttons or the back key
 * are pressed, and time is advanced so that closing can finish. The results are then read from the
 * field, the two okay buttons, the toasts, the stored JSON, the name in GameManager and the label
 * on the settings button. The fixture builds the story object with its save handler next to the
 * popup layer, and rebuilds it after a restart, so a name can be followed from typing to the next
 * run.
 */
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameInputView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/PlayerName/PlayerNameButton.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "tests/game/MainGame/UI/Popups/PopupTestSupport.h"

namespace game::popup_test {
namespace {

/// The popup layer with the story's save beside it, as in the game scene.
class PlayerNameInputViewTest : public PopupTest {
protected:
    PlayerNameInputViewTest() { AddStory(); }
    // PlayerName is static and outlives the fixture, so without this a name accepted in one test
    // would still be there in the next.
    ~PlayerNameInputViewTest() override { GameManager::PlayerName.clear(); }

    void AddStory() {
        engine::GameObject& object = engine::GameObject::Create("LumaroManager");
        // The object stays inactive until the manager holds its data handler, so activation finds
        // the link already in place.
        object.SetActive(false);
        LumaroManager& story = object.AddComponent<LumaroManager>();
        save = &object.AddComponent<LumaroPlayerDataHandler>();
        story.lumaroPlayerDataHandler = save;
        object.SetActive(true);
        save->LoadData();
    }
    // The story is added after the new run has begun, and `save` then points to the new handler,
    // which loads what the earlier run stored.
    void Restart() {
        NewRun();
        AddStory();
    }

    PlayerNameInputView& View() { return *run->playerName; }
    engine::InputField& Field() { return *View().inputField.Get(); }
    bool OkayShown() { return View().okayButton.Get()->activeSelf(); }
    bool GrayShown() { return View().grayOkayButton.Get()->activeSelf(); }
    // Empties the field first so that the text replaces what was there; afterwards the field may
    // hold less than was passed, because typing filters it.
    void Type(const std::string& text) {
        Field().SetText("");
        Field().AppendText(text);
    }
    // Reads the preference store and not the handler, so a name counts as saved once it has really
    // been written.
    std::string SavedName() const {
        return engine::json::Parse(engine::Prefs::GetString("CharacterSaveKey"))["playerName"];
    }
    PlayerNameButton& NameButton() {
        return *run->settings->gameObject().Find("Panel/PlayerNameButton")->GetComponent<PlayerNameButton>();
    }

    LumaroPlayerDataHandler* save = nullptr;
};

TEST_F(PlayerNameInputViewTest, TypingKeepsLettersAndDigitsAndShowsTheButtonOfTheRule) {
    View().RegisterPlayerName({}, false);
    struct Case {
        std::string typed;
        std::string kept;
        bool valid;
    } cases[] = {
        {"Anna Lee", "AnnaLee", true},
        {"abc", "abc", true},
        {"Abcde12345", "Abcde12345", true},
        {"Abcde123456", "Abcde123456", false},
        {"ab", "ab", false},
        {"\xC3\xA9l\xC3\xA9!n", "ln", false},  // accents and symbols go, whole characters at a time
        {"Zo\xC3\xAB"
         "99",
         "Zo99", true},
        {"   ", "", false},
    };
    // The verdict falls on the kept text, not the typed one: the accented case has five characters
    // but keeps two, so it is wrong. Eleven characters are kept in full and marked wrong, so the
    // field does not cut at ten.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(c.typed);
        EXPECT_EQ(Field().text(), c.kept);
        EXPECT_EQ(View().isWrongInput, !c.valid);
        EXPECT_EQ(OkayShown(), c.valid);
        EXPECT_EQ(GrayShown(), !c.valid);
    }
}

TEST_F(PlayerNameInputViewTest, TheNameRuleCountsCharactersAndRefusesBlanks) {
    EXPECT_FALSE(PlayerNameInputView::IsWrongName("Ann"));
    EXPECT_FALSE(
        PlayerNameInputView::IsWrongName("\xC3\xA9\xC3\xA9\xC3\xA9"));  // three characters, six bytes
    // The rule itself does not filter: four characters fit the length, but the space makes the
    // name wrong.
    EXPECT_TRUE(PlayerNameInputView::IsWrongName("An n"));
    EXPECT_TRUE(PlayerNameInputView::IsWrongName(""));
    EXPECT_TRUE(PlayerNameInputView::IsWrongName("\t\t\t\t"));
}

TEST_F(PlayerNameInputViewTest, OpensWithTheAuthoredGreyButtonAndItsTapOnlyExplains) {
    View().RegisterPlayerName({}, false);
    EXPECT_TRUE(GrayShown());
    EXPECT_FALSE(OkayShown());
    Type("ab");
    Press(View(), "Panel/GrayOkayButton");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Use 3 - 10 characters without space"});
    EXPECT_TRUE(View().IsActive());
    EXPECT_EQ(SavedName(), "player");
}

TEST_F(PlayerNameInputViewTest, FromADialogueOnlyAValidNameLeavesAndItIsSavedForTheNextStart) {
    int done = 0;
    View().RegisterPlayerName([&] { ++done; }, false);
    EXPECT_FALSE(View().closeButton.Get()->activeSelf());
    PressBack();
    // A second is enough for an accepted close to finish, as further down, so a popup still active
    // here has refused the back key.
    Advance(1.0);
    EXPECT_TRUE(View().IsActive());

    Type("Anna Lee");
    Press(View(), "Panel/OkayButton");
    EXPECT_EQ(SavedName(), "AnnaLee");
    EXPECT_EQ(GameManager::PlayerName, "AnnaLee");  // the next chat line says it in this run
    Advance(1.0);
    EXPECT_FALSE(View().IsActive());
    EXPECT_EQ(done, 1);

    Restart();
    EXPECT_EQ(GameManager::PlayerName, "AnnaLee");
    run->settings->ShowView();
    EXPECT_EQ(TextAt(*run->settings, "Panel/PlayerNameButton"), "AnnaLee");
}

TEST_F(PlayerNameInputViewTest, TheSettingsButtonOpensAPopupThatMayBeLeftAndShowsTheNewName) {
    run->settings->ShowView();
    EXPECT_EQ(TextAt(*run->settings, "Panel/PlayerNameButton"), "player");
    Press(*run->settings, "Panel/PlayerNameButton");
    ASSERT_TRUE(View().IsActive());
    EXPECT_TRUE(View().closeButton.Get()->activeSelf());
    Type("Mira");
    PressBack();  // leaves without saving
    Advance(1.0);
    EXPECT_FALSE(View().IsActive());
    EXPECT_EQ(SavedName(), "player");

    Press(*run->settings, "Panel/PlayerNameButton");
    EXPECT_EQ(Field().text(), "Mira");  // the field keeps its text, and its buttons their state
    EXPECT_TRUE(OkayShown());
    // Nothing is typed on this second visit; the text left over from the first is what gets saved.
    Press(View(), "Panel/OkayButton");
    Advance(1.0);
    EXPECT_EQ(SavedName(), "Mira");
    EXPECT_EQ(TextAt(*run->settings, "Panel/PlayerNameButton"), "Mira");
}

TEST_F(PlayerNameInputViewTest, WithAnEmptySavedNameTheButtonOnlyToasts) {
    // The name is emptied in the loaded data before the settings open, so the label falls back to
    // "Name".
    save->playerData.SetPlayerName("");
    run->settings->ShowView();
    EXPECT_EQ(TextAt(*run->settings, "Panel/PlayerNameButton"), "Name");
    NameButton().OnEditClick();
    EXPECT_FALSE(View().IsActive());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Progress further to unlock"});
}

}  // namespace
}  // namespace game::popup_test
