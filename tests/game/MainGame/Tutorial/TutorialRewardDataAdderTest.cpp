/*
 * Checks the helper that swaps a reward popup's amount for a tutorial button and pays the reward
 * when that button is put away. The helper finds its objects by path, reads the amount from the
 * popup's text and credits the wallet of the session. Each case shows the button, hides it and
 * compares the wallet before and after.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialRewardDataAdder.h"

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

// The reward popup's amount and the tutorial's own button beside it.
class TutorialRewardDataAdderTest : public ::testing::Test {
protected:
    TutorialRewardDataAdderTest() {
        engine::Prefs::Use(nullptr);
        session = std::make_unique<testing::WalletSession>();
        engine::GameObject& popup = engine::GameObject::Create("RewardPopup");
        amount = &engine::GameObject::Create("Amount", &popup).AddComponent<engine::Text>();
        engine::GameObject& button = engine::GameObject::Create("TutorialButton", &popup);
        label = &engine::GameObject::Create("Label", &button).AddComponent<engine::Text>();
        // Starts hidden, so the label can only become active in the hierarchy once the helper
        // shows its parent.
        button.SetActive(false);
        adder = &engine::GameObject::Create("Adder").AddComponent<TutorialRewardDataAdder>();
        adder->_originalRewardText = "RewardPopup/Amount";
        adder->_tutorialRewardButton = "RewardPopup/TutorialButton";
        // This path names the button, not the label; the text is expected on the Label child below
        // it.
        adder->_tutorialRewardText = "RewardPopup/TutorialButton";
        adder->_rewardDisplayString = "Free!";
        adder->_rewardId = "Coin";
    }
    ~TutorialRewardDataAdderTest() override {
        // Ended explicitly, because a member would otherwise be destroyed only after this body,
        // when the prefs have already been switched.
        session.reset();
        engine::Prefs::Use(nullptr);
    }

    std::unique_ptr<testing::WalletSession> session;
    engine::Text* amount = nullptr;
    engine::Text* label = nullptr;
    TutorialRewardDataAdder* adder = nullptr;
};

TEST_F(TutorialRewardDataAdderTest, PuttingTheButtonAwayPaysTheWholeAmountShownAndNothingElse) {
    // The whole text must be a whole number. A number with something before or after it pays
    // nothing: "25x" gives 0, not 25, and "2.5" gives 0, not 2.
    struct Case {
        const char* shown;
        int paid;
    } cases[] = {{"25", 25}, {"x25", 0}, {"25x", 0}, {"", 0}, {"2.5", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        amount->SetText(c.shown);
        // Read again for each case, since the wallet keeps what the first one paid.
        const int before = session->wallet->GetRewardValue("Coin");
        adder->ActiveTutorialButtonText();
        EXPECT_TRUE(label->gameObject().activeInHierarchy());
        EXPECT_EQ(label->text(), "Free!");
        adder->DeactiveTutorialButton();
        EXPECT_FALSE(label->gameObject().activeInHierarchy());
        EXPECT_EQ(adder->_rewardCost, c.paid);
        EXPECT_EQ(session->wallet->GetRewardValue("Coin"), before + c.paid);
    }
}

}  // namespace
}  // namespace game
