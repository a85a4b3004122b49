/*
 * Buys from a simulated store on simulated time and follows a payment from the purchase to its
 * answer and its place in the transactions file. A payment is stored before the game hears of it
 * and stays listed until the game finishes it, so a purchase outlives a crash or a lost answer.
 * Opening a second store on the same file plays the next start of the game. Other tests script
 * refusals, let the player answer a sheet, damage the file and read settings.
 */
#include "engine/services/SimulatedStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "tests/support/EngineWorld.h"

namespace engine {
namespace {

class SimulatedStoreTest : public EngineWorldTest {
protected:
    // Each call opens the fixture's one file afresh, so calling it again shows what a restarted
    // game would find.
    std::unique_ptr<SimulatedStore> MakeStore(SimulatedStoreSettings settings = {}) {
        auto store = std::make_unique<SimulatedStore>(file, std::move(settings));
        store->SetProducts({{"gems_small", "$0.99", 0.99}, {"gems_big", "$4.99", 4.99}});
        return store;
    }
    /// Buys and keeps the one answer.
    void Buy(SimulatedStore& store, const std::string& item, const std::string& payload) {
        // Emptied before the purchase, so an answer already in place when the callback runs means
        // a second one came.
        answer.reset();
        store.Buy(item, payload, [this](const StorePurchaseAnswer& heard) {
            EXPECT_FALSE(answer) << "answered twice";
            answer = heard;
        });
    }

    TempFolder folder;
    // Must stay below `folder`: members are initialised in the order declared, and this one is
    // built from the folder's path.
    std::filesystem::path file = folder / "store-transactions.json";
    std::optional<StorePurchaseAnswer> answer;
};

TEST_F(SimulatedStoreTest, APaymentIsOnDiskBeforeTheAnswerAndListedUntilFinished) {
    std::unique_ptr<SimulatedStore> store = MakeStore();
    EXPECT_EQ(store->Product("gems_big")->priceLabel, "$4.99");
    EXPECT_FALSE(store->Product("nothing"));
    Buy(*store, "gems_big", "intent-1");
    EXPECT_FALSE(answer);  // never inside the call
    // At 0.25 s neither the answer nor the file exists. At 0.35 s the latency has passed and both
    // are due.
    Advance(0.25);
    EXPECT_FALSE(answer);  // the latency is 0.3 s
    EXPECT_FALSE(std::filesystem::exists(file));
    Advance(0.1);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->outcome, StorePurchaseOutcome::Purchased);
    EXPECT_EQ(answer->transaction.itemName, "gems_big");
    EXPECT_EQ(answer->transaction.payload, "intent-1");

    // A new store on the same file (the game crashed and started again) lists it.
    std::unique_ptr<SimulatedStore> next = MakeStore();
    ASSERT_EQ(next->UnfinishedTransactions().size(), 1u);
    EXPECT_EQ(next->UnfinishedTransactions()[0].transactionId, answer->transaction.transactionId);
    next->FinishTransaction(answer->transaction.transactionId);
    EXPECT_TRUE(next->UnfinishedTransactions().empty());
    // Yet another store sees an empty list, so finishing was written to the file and not just
    // noted in memory.
    EXPECT_TRUE(MakeStore()->UnfinishedTransactions().empty());
}

TEST_F(SimulatedStoreTest, ScriptedOutcomesTakeNoPaymentAndCarryTheirText) {
    SimulatedStoreSettings settings;
    // Purchases take these in order, one each. Text after the colon becomes the message; a plain
    // "failed" gets the standard text.
    settings.outcomes = {"cancelled", "failed:Card declined", "failed", "purchased"};
    std::unique_ptr<SimulatedStore> store = MakeStore(settings);
    // Five purchases against four scripted outcomes, so the last one shows what happens once the
    // script has run out.
    struct Case {
        StorePurchaseOutcome outcome;
        std::string message;
    } cases[] = {
        {StorePurchaseOutcome::Cancelled, SimulatedStore::kCancelledText},
        {StorePurchaseOutcome::Failed, "Card declined"},
        {StorePurchaseOutcome::Failed, SimulatedStore::kFailedText},
        {StorePurchaseOutcome::Purchased, ""},
        {StorePurchaseOutcome::Purchased, ""},  // the list is used up: purchased
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Buy(*store, "gems_small", "p");
        Advance(0.4);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->outcome, c.outcome);
        EXPECT_EQ(answer->message, c.message);
    }
    // Of the five purchases, the fourth and fifth were paid. The cancelled and failed ones leave
    // no transaction behind.
    EXPECT_EQ(store->UnfinishedTransactions().size(), 2u);
    EXPECT_EQ(store->PaymentsTaken(), 2);

    // The script is used up, so a known product would be purchased here. An unknown one fails all
    // the same.
    Buy(*store, "not_for_sale", "p");
    Advance(0.4);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, StorePurchaseOutcome::Failed);
    EXPECT_EQ(answer->message, SimulatedStore::kUnknownText);
}

TEST_F(SimulatedStoreTest, TheSheetWaitsForThePlayer) {
    SimulatedStoreSettings settings;
    settings.sheet = true;
    std::unique_ptr<SimulatedStore> store = MakeStore(settings);
    Buy(*store, "gems_small", "p");
    // Well past the 0.3 s latency: with a sheet up, time alone does not answer.
    Advance(2.0);
    EXPECT_FALSE(answer);
    ASSERT_TRUE(store->SheetShowing());
    EXPECT_EQ(store->SheetShowing()->priceLabel, "$0.99");
    // The sheet closes inside this call; the purchase then has 0.4 s to report the refusal.
    store->AnswerSheet(false);
    EXPECT_FALSE(store->SheetShowing());
    Advance(0.4);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, StorePurchaseOutcome::Cancelled);

    Buy(*store, "gems_small", "p");
    // Answered straight after Buy with no time in between, so the sheet has to be ready for an
    // answer as soon as Buy returns.
    store->AnswerSheet(true);
    Advance(0.4);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, StorePurchaseOutcome::Purchased);
}

TEST_F(SimulatedStoreTest, DroppedAnswersStillTakeThePayment) {
    SimulatedStoreSettings settings;
    settings.dropAnswers = true;
    std::unique_ptr<SimulatedStore> store = MakeStore(settings);
    Buy(*store, "gems_small", "p");
    Advance(1.0);
    EXPECT_FALSE(answer);
    // The callback never ran, but a fresh store on the same file lists the payment, which is how
    // the game can still deliver it.
    EXPECT_EQ(MakeStore()->UnfinishedTransactions().size(), 1u);
}

// A payment the store took stays listed, whatever broke around it, so the game
// delivers it; the damaged text is kept aside as it was.
TEST_F(SimulatedStoreTest, ADamagedFileIsKeptAsideAndEveryPaymentStillReadableStaysListed) {
    const std::string a = R"({"transactionId":"T1","itemName":"gems_small","payload":"P1"})";
    const std::string b = R"({"transactionId":"T2","itemName":"gems_big","payload":"P2"})";
    // Whether an entry survives depends on its own text. Cutting b to 30 characters ends it inside
    // the itemName key, so T2 is lost although its id is legible, while T1 before it is kept. A
    // numeric id drops that entry alone, and a null item name does not stop T3 from being listed.
    // The zero bytes need an explicit length, since a plain C string would end at the first.
    struct Case {
        std::string text;
        std::vector<std::string> listed;  // transaction ids, in order
    } cases[] = {
        {"{\"transactions\": [", {}},
        {"{\"transactions\":[" + a + "," + b.substr(0, 30), {"T1"}},                       // cut short
        {"{\"transactions\":[" + a + ",{\"transactionId\":7}," + b + "]}", {"T1", "T2"}},  // one entry broken
        {"{\"transactions\":[{\"transactionId\":\"T3\",\"itemName\":null,\"payload\":\"P3\"}]}", {"T3"}},
        {"{\"transactions\":[" + a + "]}garbage", {"T1"}},
        {std::string("\0\0\0", 3), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes the copy left by the previous case, so the check below can only meet this one's.
        std::filesystem::remove(file.string() + ".damaged");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // store opens the file. Binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        LogCapture log;
        std::vector<std::string> listed;
        for (const StoreTransaction& t : MakeStore()->UnfinishedTransactions())
            listed.push_back(t.transactionId);
        EXPECT_EQ(listed, c.listed);
        // Compared byte for byte with the input, zero bytes included: the copy is the original
        // text, not what could be rescued from it.
        std::ifstream kept(file.string() + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read whole"));
        // Written anew: the next start reads it whole, with the same payments.
        std::vector<std::string> again;
        for (const StoreTransaction& t : MakeStore()->UnfinishedTransactions())
            again.push_back(t.transactionId);
        EXPECT_EQ(again, c.listed);
    }
}

TEST_F(SimulatedStoreTest, SettingsSectionTurnsTheSheetOnInTheWindowAndRefusesBadOutcomes) {
    // Without settings, the second argument alone decides whether the sheet is used.
    EXPECT_TRUE(SimulatedStore::FromSettings(nullptr, true).sheet);
    EXPECT_FALSE(SimulatedStore::FromSettings(nullptr, false).sheet);
    json::Value settings = json::Parse(R"({"store":{"latencySeconds":1.5,"outcomes":["failed:No"]}})");
    SimulatedStoreSettings knobs = SimulatedStore::FromSettings(settings, true);
    // Setting other values in the section leaves the sheet as that argument chose.
    EXPECT_TRUE(knobs.sheet);
    EXPECT_DOUBLE_EQ(knobs.latencySeconds, 1.5);
    // An unknown outcome word and a section that is not an object both throw, so a mistake in the
    // settings does not pass for a default.
    EXPECT_THROW(SimulatedStore::FromSettings(json::Parse(R"({"store":{"outcomes":["maybe"]}})"), false),
                 std::runtime_error);
    EXPECT_THROW(SimulatedStore::FromSettings(json::Parse(R"({"store":3})"), false), std::runtime_error);
}

}  // namespace
}  // namespace engine
