#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

using testing::kCoins;
using testing::kGems;

class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() {
        engine::Prefs::Use(nullptr);
        Restart();
    }
    void Restart() {
        session.reset();
        session = std::make_unique<testing::WalletSession>();
    }
    ~DataManagerTest() override {
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    DataManager& wallet() { return *session->wallet; }
    // The amount of an id as the store holds it now.
    static int StoredCurrency(const char* id) {
        engine::json::Value synced = engine::json::Parse(engine::Prefs::GetString("CurrencyDataManager"));
        return engine::json::Parse(synced["Currency"].get<std::string>())[id]["value"].get<int>();
    }

    std::unique_ptr<testing::WalletSession> session;
};

TEST_F(DataManagerTest, PaymentsAnswerBeforeReturningAndOpenTheirPopupWhenShort) {
    struct Case {
        const char* id;
        int extra;  // amount asked beyond what is held
        bool paid;
        bool shopOnGems, energyPurchase;
    } cases[] = {
        {"Gem", 0, true, false, false},
        {"Gem", 1, false, true, false},
        {"Energy", 1, false, false, true},
        {"Coin", 1, false, false, false},
        {"Coin", -kCoins - 1, true, false, false},  // negative: pays back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " +" + std::to_string(c.extra));
        Restart();
        int held = wallet().GetRewardValue(c.id);
        std::vector<bool> answers;
        wallet().SubtractRewardValue(c.id, held + c.extra, true, [&](bool paid) { answers.push_back(paid); });
        ASSERT_EQ(answers, std::vector<bool>{c.paid});
        EXPECT_EQ(wallet().GetRewardValue(c.id), c.paid ? -c.extra : held);
        EXPECT_EQ(session->shop->IsActive(), c.shopOnGems);
        EXPECT_EQ(session->shop->itemData, c.shopOnGems ? "Gem" : "");  // scrolling to the gem packs
        EXPECT_EQ(session->energyPurchase->IsActive(), c.energyPurchase);
    }
}

TEST_F(DataManagerTest, EnoughCheckChangesNothingAndOpensThePopupWhenShort) {
    bool answer = true;
    wallet().IsEnoughRewardValue("Energy", testing::kEnergy + 1, [&](bool enough) { answer = enough; });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(session->energyPurchase->IsActive());
    EXPECT_EQ(wallet().GetRewardValue("Energy"), testing::kEnergy);
}

TEST_F(DataManagerTest, PaymentInAGiftIsRefusedSinceGiftsCannotBeSubtracted) {
    wallet().AddRewardValue("L1_Flower", 1, false);
    ASSERT_EQ(wallet().GetRewardValue("L1_Flower"), 1);
    bool answer = true;
    wallet().SubtractRewardValue("L1_Flower", 1, false, [&](bool paid) { answer = paid; });
    EXPECT_FALSE(answer);
    EXPECT_EQ(session->gifts->GetGiftCount(), 1);
    EXPECT_FALSE(session->shop->IsActive());
}

TEST_F(DataManagerTest, ListenersHearTheChangeBeforeTheSaveAndCountersAfterIt) {
    std::vector<std::string> heard;
    int owner = 0;
    wallet().RegisterOnRewardItemChange("Coin", &owner, [&](int oldValue, int newValue) {
        heard.push_back("listener " + std::to_string(oldValue) + "->" + std::to_string(newValue) +
                        " stored " + std::to_string(StoredCurrency("Coin")));
    });
    session->counters->RegisterOnRewardChangeAction("Coin", &owner, [&](int value) {
        heard.push_back("counter " + std::to_string(value) + " stored " +
                        std::to_string(StoredCurrency("Coin")));
    });
    wallet().SubtractRewardValue("Coin", 60, true);
    DataManager::SetCoin(DataManager::Coin());  // adds 0: still heard, saved and shown
    EXPECT_EQ(heard, (std::vector<std::string>{"listener 100->40 stored 100", "counter 40 stored 40",
                                               "listener 40->40 stored 40", "counter 40 stored 40"}));
}

TEST_F(DataManagerTest, ListenerThatRemovesItselfDoesNotMakeTheNextOneMissTheChange) {
    int first = 0, second = 0, heardBySecond = 0;
    wallet().RegisterOnRewardItemChange(
        "Gem", &first, [&](int, int) { wallet().DeregisterOnRewardItemChange("Gem", &first); });
    wallet().RegisterOnRewardItemChange("Gem", &second, [&](int, int) { ++heardBySecond; });
    wallet().AddRewardValue("Gem", 1, false);
    wallet().AddRewardValue("Gem", 1, false);
    EXPECT_EQ(heardBySecond, 2);
    EXPECT_EQ(wallet().GetRewardValue("Gem"), kGems + 2);
}

TEST_F(DataManagerTest, IdsAreRoutedToTheirHandlers) {
    EXPECT_TRUE(wallet().IsCurrencyOrEnergy("Energy"));
    EXPECT_TRUE(wallet().IsCurrency("XP Level"));
    EXPECT_TRUE(wallet().IsEventToken("HotPlateTicket"));
    EXPECT_TRUE(wallet().IsIdManagedByCharacter("L1_Flower"));
    EXPECT_FALSE(wallet().IsCurrencyOrEnergy("HalloweenToken"));
    EXPECT_EQ(wallet().GetDataHandler<EventTokenDataHandler>()->GetPrefsKey(), "EventTokens");
    EXPECT_THROW(wallet().GetRewardValue("Diamond"), std::out_of_range);
    EXPECT_THROW(wallet().AddRewardValue("Diamond", 1, false), std::out_of_range);
}

TEST_F(DataManagerTest, EventTokenResetsToItsDefaultQuietlyAndSaves) {
    wallet().AddRewardValue("HalloweenToken", 12, false);
    int heard = 0, owner = 0;
    wallet().RegisterOnRewardItemChange("HalloweenToken", &owner, [&](int, int) { ++heard; });
    wallet().GetDataHandler<EventTokenDataHandler>()->SetDefaultEventReward("HalloweenToken");
    EXPECT_EQ(heard, 0);
    Restart();
    EXPECT_EQ(wallet().GetRewardValue("HalloweenToken"), testing::kTokens);
}

}  // namespace
}  // namespace game
