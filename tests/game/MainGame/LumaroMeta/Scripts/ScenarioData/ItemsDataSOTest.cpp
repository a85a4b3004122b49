/*
 * Checks how an entity's item slots are looked up by key and how the kinds of item unlock charge
 * the player. The lookup is built from the default and the choice lists on the first request, and
 * its log line serves as the sign that a build took place. The unlock tests run against a wallet
 * session and read its balance after each attempt.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemsDataSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CurrencyItemUnlock.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/FreeItemUnlock.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/PurchaseItemUnlock.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

// One default slot and two choice slots. Defaults come first in the combined list, so index 1 is
// the sofa.
ItemsDataSO Slots() {
    ItemsDataSO items;
    items.name = "room1: entityItemsDataSO";
    items.defaultStateAssets = {{{"wall"}, {"wall_plain"}}};
    items.choiceControlledAssets = {{{"sofa"}, {"sofa_red"}}, {{"lamp"}, {"lamp_gold"}}};
    return items;
}

TEST(ItemsDataSOTest, TheLookupIsBuiltOnceAndUnknownKeysAreLoggedWithoutRebuilding) {
    ItemsDataSO items = Slots();
    EXPECT_EQ(items.GetAssetsCount(), 3);
    EXPECT_EQ(items.GetAllAssetsData()[1].UniqueDataSaveKey(), "sofa");
    engine::LogCapture log;
    const ItemData* sofa = items.GetItemByUniqueKey("sofa");
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(sofa->LumaroAssetId().Id(), "sofa_red");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "LOOKUP DATA \nwall -- wall_plain \nsofa -- sofa_red \n"));
    // With the first build's line cleared, any later "LOOKUP DATA" would reveal a rebuild.
    log.Clear();
    EXPECT_EQ(items.GetItemByUniqueKey("rug"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Key not present in lookup rug"));
    EXPECT_EQ(items.GetItemByUniqueKey(""), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Request Key Null"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "LOOKUP DATA"));  // not built again
}

TEST(ItemsDataSOTest, ARepeatedSlotKeyRaisesWhenTheLookupIsBuilt) {
    ItemsDataSO items = Slots();
    // The key repeats across the two lists, not within one. The request below asks for the sofa,
    // which is unique, so it is the build that raises and not the search.
    items.choiceControlledAssets.push_back({{"wall"}, {"wall_blue"}});
    try {
        items.GetItemByUniqueKey("sofa");
        FAIL();
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("'wall'"), std::string::npos) << error.what();
    }
}

class ItemUnlockTest : public ::testing::Test {
protected:
    ItemUnlockTest() { engine::Prefs::Use(nullptr); }
    ~ItemUnlockTest() override {
        // Reset by hand because a member is destroyed only after this body, which would be after
        // the preferences had been switched.
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    static std::shared_ptr<CurrencyItemUnlock> Notes(int amount) {
        auto price = std::make_shared<CurrencyPurchaseDataSO>();
        price->currencyData = RewardData("Note", amount);
        auto unlock = std::make_shared<CurrencyItemUnlock>();
        unlock->currencyPurchaseData = price;
        return unlock;
    }
    std::unique_ptr<testing::WalletSession> session = std::make_unique<testing::WalletSession>();
};

// The wallet starts with kNotes notes, which must be at least 2 and below 5 for both halves to
// hold: 5 is refused with the balance untouched, and 2 is paid.
TEST_F(ItemUnlockTest, ACurrencyUnlockPaysFromTheWalletOrSpendsNothing) {
    std::shared_ptr<CurrencyItemUnlock> five = Notes(5);
    EXPECT_EQ(five->GetUnlockCost(), "<sprite=3>5");
    EXPECT_EQ(five->GetUnlockType(), PurchaseType::Currency);
    int answers = 0;
    // The callback counts its calls, since a check inside it would pass unnoticed if it were not
    // run.
    five->TryUnlockItem([&](bool paid) {
        ++answers;
        EXPECT_FALSE(paid);
    });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(session->wallet->GetRewardValue("Note"), testing::kNotes);

    Notes(2)->TryUnlockItem([&](bool paid) {
        ++answers;
        EXPECT_TRUE(paid);
    });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(session->wallet->GetRewardValue("Note"), testing::kNotes - 2);
}

TEST_F(ItemUnlockTest, FreeUnlocksAnswerTrueBeforeReturning) {
    FreeItemUnlock free;
    PurchaseItemUnlock bought;
    for (BaseItemUnlock* unlock : std::initializer_list<BaseItemUnlock*>{&free, &bought}) {
        // The callback captures this local by reference, which works because both unlocks answer
        // before TryUnlockItem returns.
        bool answered = false;
        unlock->TryUnlockItem([&](bool ok) { answered = ok; });
        EXPECT_TRUE(answered);
        EXPECT_EQ(unlock->GetUnlockType(), PurchaseType::Free);
        EXPECT_EQ(unlock->GetUnlockCost(), "Free");
    }
}

}  // namespace
}  // namespace game
