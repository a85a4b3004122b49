/*
 * Checks three tester panels against a live wallet session: an editor that adds to or reduces one
 * chosen amount, a popup that replaces several amounts at once, and buttons for the game speed.
 * The tests type into the input fields, call the click handlers directly and read the result from
 * the wallet, the board's saved level, the time scale or the quit request. Preferences, time scale
 * and quit request are shared by the whole program, so the fixture puts them back when it is torn
 * down.
 */
#include "game/MainGame/Debug/Meta/TempDataUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Debug/Meta/TestFieldManager.h"
#include "game/MainGame/Debug/Meta/TimeScaleUtility.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

using testing::kCoins;
using testing::kEnergy;
using testing::kGems;

class TesterPanelTest : public ::testing::Test {
protected:
    // The member initialisers run before this body, so the session already exists when the store
    // is put in use.
    TesterPanelTest() { engine::Prefs::Use(store); }
    ~TesterPanelTest() override {
        // A quit request or a speed left over would fail later tests that expect neither.
        engine::Application::ClearQuit();
        engine::Time::SetTimeScale(1.0f);
        // The session goes first, while the preference store is still in place for anything it
        // does on its way out.
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    TempDataUtility& Editor() {
        engine::GameObject& panel = engine::GameObject::Create("Panel");
        TempDataUtility& editor = TempDataUtility::Template(panel, 0.0f);
        // Gives the new editor a frame to start before a test uses its inputs.
        session->engine.RunFrames(1);
        return editor;
    }
    void Choose(TempDataUtility& editor, TempDataUtility::DataType type, const std::string& amount) {
        // The enum value doubles as the dropdown position, which holds only while the options are
        // listed in value order.
        editor.dropdown.Get()->SetValue(static_cast<int>(type));
        editor.amount.Get()->SetText(amount);
    }
    int Value(const char* id) { return session->wallet->GetRewardValue(id); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::unique_ptr<testing::WalletSession> session = std::make_unique<testing::WalletSession>();
};

TEST_F(TesterPanelTest, TheEditorListsEveryEntryInValueOrder) {
    TempDataUtility& editor = Editor();
    std::vector<std::string> names;
    for (const engine::Dropdown::OptionData& option : editor.dropdown.Get()->options())
        names.push_back(option.text);
    EXPECT_EQ(names, (std::vector<std::string>{"COIN", "GEM", "ENERGY", "XP_POINT", "XP_LEVEL", "CORE_LEVEL",
                                               "NOTE", "HALLOWEEN"}));
}

TEST_F(TesterPanelTest, AddAndReduceChangeTheChosenAmountAlsoBelowZero) {
    TempDataUtility& editor = Editor();
    Choose(editor, TempDataUtility::DataType::ENERGY, "5");
    editor.OnAddButtonClick();
    EXPECT_EQ(Value("Energy"), kEnergy + 5);
    editor.OnReduceButtonClick();
    EXPECT_EQ(Value("Energy"), kEnergy);
    // Reducing by five more than is there has to end at -5: the editor does not stop at zero.
    Choose(editor, TempDataUtility::DataType::ENERGY, std::to_string(kEnergy + 5));
    editor.OnReduceButtonClick();
    EXPECT_EQ(Value("Energy"), -5);
    Choose(editor, TempDataUtility::DataType::HALLOWEEN, "7");
    editor.OnAddButtonClick();
    // The wallet's id differs from the entry's name, so this also checks how one is mapped to the
    // other.
    EXPECT_EQ(Value("HalloweenToken"), 7);
}

TEST_F(TesterPanelTest, TextThatIsNotAWholeNumberChangesNothing) {
    TempDataUtility& editor = Editor();
    // Empty, a lone sign, digits followed by letters, and a number too large for a 32-bit int. A
    // parser that stopped at the first letter would take "12abc" as 12 and change the coins.
    for (const char* typed : {"", "-", "12abc", "99999999999"}) {
        SCOPED_TRACE(typed);
        Choose(editor, TempDataUtility::DataType::COIN, typed);
        editor.OnAddButtonClick();
        EXPECT_EQ(Value("Coin"), kCoins);
    }
    // For the order level a rejected text must not quit the program either.
    Choose(editor, TempDataUtility::DataType::CORE_LEVEL, "x");
    editor.OnAddButtonClick();
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(TesterPanelTest, TheOrderLevelIsReplacedAndTheProgramQuits) {
    TempDataUtility& editor = Editor();
    Choose(editor, TempDataUtility::DataType::CORE_LEVEL, "7");
    editor.OnReduceButtonClick();  // does nothing for the order level
    EXPECT_FALSE(engine::Application::QuitRequested());
    editor.OnAddButtonClick();
    EXPECT_TRUE(engine::Application::QuitRequested());
    std::optional<LevelPlayerData> saved = session->board->GetLevelData("COREGAME_LEVEL_DATA_KEY");
    // Stops the test here if nothing was saved, since reading an empty optional is undefined.
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->levelNo, 7);
}

TEST_F(TesterPanelTest, TheValuePopupTakesTheOldAmountsOutAndAddsTheTypedOnes) {
    TestFieldManager& values = TestFieldManager::Template(engine::GameObject::Create("Canvas"));
    values.ShowPopup();
    EXPECT_EQ(values.coinInputField.Get()->text(), std::to_string(kCoins));
    EXPECT_EQ(values.energyInputField.Get()->text(), std::to_string(kEnergy));
    std::vector<std::pair<int, int>> coinChanges;
    // Records every coin change as a before and after pair, so the steps of a submit can be
    // checked as well as its result.
    session->wallet->RegisterOnRewardItemChange("Coin", this, [&](int before, int after) {
        coinChanges.push_back({before, after});
    });
    values.xpLevelInputField.Get()->SetText("12");
    values.energyInputField.Get()->SetText("3");
    values.coinInputField.Get()->SetText("250");
    values.gemInputField.Get()->SetText("x");  // one input not a number: nothing changes
    values.OnSubmitButtonClick();
    // The coin text "250" was valid, so all inputs have to be read before the first amount is
    // changed.
    EXPECT_EQ(Value("Coin"), kCoins);
    values.gemInputField.Get()->SetText("-4");
    values.OnSubmitButtonClick();
    // The field named for the level sets the "XP Point" amount.
    EXPECT_EQ(Value("XP Point"), 12);
    EXPECT_EQ(Value("Energy"), 3);
    EXPECT_EQ(Value("Gem"), -4);
    // Two steps, the old amount out and then 250 in. The refused submit left no entry of its own.
    EXPECT_EQ(coinChanges, (std::vector<std::pair<int, int>>{{kCoins, 0}, {0, 250}}));
    values.gemInputField.Get()->SetText("5");
    values.OnSubmitButtonClick();  // from below zero too
    // Taking out -4 brings the amount to 0, then 5 is added.
    EXPECT_EQ(Value("Gem"), 5);
    // The callback refers to a local vector that is gone after this test, while the session lives
    // until the fixture is destroyed.
    session->wallet->DeregisterOnRewardItemChange("Coin", this);
    (void)kGems;
}

TEST_F(TesterPanelTest, TheGameSpeedStaysBetweenOneAndTen) {
    TimeScaleUtility& speed = TimeScaleUtility::Template(engine::GameObject::Create("Panel"), 0.0f, 0.0f);
    speed.OnDecreseClick();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Twelve steps up from 1 would give 13, so the last ones run into the limit of 10.
    for (int i = 0; i < 12; ++i)
        speed.OnIncreaseClick();
    EXPECT_EQ(engine::Time::TimeScale(), 10.0f);
    EXPECT_EQ(speed.speedText.Get()->text(), "Speed x10");
    // One step down gives 9 at once, so presses beyond the limit are not stored up.
    speed.OnDecreseClick();
    EXPECT_EQ(engine::Time::TimeScale(), 9.0f);
}

}  // namespace
}  // namespace game
