/*
 * Tests the item storage beside the board: putting items in, taking them out, rearranging them,
 * buying slots, and saving and loading. StorageSession starts a board with a small price table,
 * and its helpers read the same state from three sides: the handler's slots, the pictures on the
 * slot views and the saved record. Most tests act through the handler or a purchase button and
 * then compare these sides, so a change that reaches only one of them is caught. Entering twice on
 * one StorageSession plays a restart, because the store outlives the wallet session.
 */
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "game/MainGame/DataManagement/CloudStorageDataSaveStrategy.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Systems/Storage/StorageMainView.h"
#include "game/MainGame/Systems/Storage/StorageMiniView.h"
#include "game/MainGame/Systems/Storage/StorageViewHandler.h"
#include "tests/game/MainGame/FX/ToastPictures.h"
#include "tests/game/MainGame/Systems/Orders/OrdersSession.h"

namespace game::testing {
namespace {

/// Two free slots, three single prices, a pack of 3 and then a pack of 2 (capacity 7).
constexpr const char* kPrices = R"({"freeSlotCount":2,
  "singleSlotCostDataSO":{"singleSlotCostDatas":[
    {"rewardId":{"stringId":"Gem"},"quantity":10},{"rewardId":{"stringId":"Gem"},"quantity":15},
    {"rewardId":{"stringId":"Gem"},"quantity":20}]},
  "bulkSlotCostDataSO":{"bulkSlotCostDatas":[
    {"costData":{"rewardId":{"stringId":"Gem"},"quantity":40},"noOfSlot":3},
    {"costData":{"rewardId":{"stringId":"Gem"},"quantity":30},"noOfSlot":2}]}})";

/// The orders fixture with a storage of its own prices; each Enter is a new
/// session over the same store, so a second Enter is a restart.
class StorageSession : public OrdersSession {
public:
    // Follows the same steps as EnterWithOrders but adds the storage prices. It makes no gameplay
    // view and does not run the beforeBoard hook.
    void Enter(const std::map<int, std::string>& items, const char* prices = kPrices) {
        // The old session has to end before the new one is constructed, as in a real restart.
        session.reset();
        session = std::make_unique<WalletSession>();
        engine::GameObject::Create("Discovery").AddComponent<DiscoveryHandler>();
        game::testing::GiveToastPictures(
            engine::GameObject::Create("Toasts").AddComponent<ToastMessageHandler>());
        content = MakeContent({7, 7}, StartingBoard({7, 7}, items));
        // The prices are part of the content, so they are set before BoardBuilder makes the board
        // from it.
        content.storage =
            StoragePurchaseDataSO::Load(engine::ContentFile::FromText("Storage/StorageDataSO", prices));
        OrdersContent orders;
        // The single order asks for L2_Flower. The tests for the green tick and for the find
        // button depend on that.
        orders.levels = AllLevelDataSO::Load(engine::ContentFile::FromText(
            "Orders/AllLevelDataSO", Table({Level(1, {Order("O1", "Ann", {"L2_Flower"})}, 1)})));
        orders.characterRigs = CharacterRigContainer::Make(
            orders.levels->customers, kFigure,
            {{"In"}, {"Idle", "None", true}, {"Completed", "None", true}, {"Out"}});
        engine::GameObject& root = engine::Instantiate(BoardBuilder::Make(content));
        OrderStripBuilder::Attach(root, orders);
        BoardEntry::InitializeBoard();
        RunFrames(60);
    }

    // These accessors need a session that has been entered. They look the instance up on each
    // call, so they follow a restart where a kept reference would not.
    GameStorageHandler& storage() { return *GameStorageHandler::Instance(); }
    StorageMainView& mainView() { return *CoreUIManager::GetView<StorageMainView>(); }
    StorageMiniView& mini() { return *CoreUIManager::GetView<StorageMiniView>(); }
    int Gems() { return session->wallet->GetRewardValue("Gem"); }

    /// Drops the item on the storage box as the board mover does: off its cell once taken.
    bool Store(BaseItem* item) {
        // The answer arrives through the callback and is read right after AddItem, so the callback
        // has to run within that call. If it did not, the item would count as refused.
        bool taken = false;
        mini().AddItem(item, [&](bool accepted) {
            taken = accepted;
            if (accepted) item->ResetCell();
        });
        return taken;
    }
    // Empty slots are skipped, so the list gives the stored items in slot order but does not show
    // where a gap lies.
    std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        for (int i = 0; i < storage().SlotCount(); ++i) {
            SlotData* slot = storage().Slot(i);
            if (!slot->IsEmpty) ids.push_back(slot->StorageItem.Get()->ItemId());
        }
        return ids;
    }
    /// The item each slot view's picture shows, "" for a hidden picture.
    std::vector<std::string> PictureIds() {
        // Unlike StoredIds this gives one entry per slot view, hidden ones too. With five slots
        // and three items the last two entries are empty.
        std::vector<std::string> ids;
        for (const StorageSlot& slot : StorageViewHandler::Instance()->storageSlotList) {
            StorageSlotItemView* picture = slot.Picture();
            engine::SpritePtr sprite = picture->IsViewActive() ? picture->imageItem.Get()->sprite() : nullptr;
            ids.push_back(sprite == nullptr ? "" : sprite->Name());
        }
        return ids;
    }
    // Reads back what was really written, not the handler's memory: the saved text is parsed, then
    // the storage entry is taken by its key and the record inside it converted. A missing key
    // fails here.
    StoragePlayerData SavedStorage() {
        engine::json::Value all = engine::json::Parse(engine::Prefs::GetString("GamePlayDataManager"));
        return engine::json::FromValue<StoragePlayerData>(
            all.at(GameStorageHandler::kStorageDataKey).at("storageData"));
    }
    // The name of the board sprite, to be compared with PictureIds, which holds sprite names and
    // not item ids.
    std::string SpriteOf(BaseItem* item) { return item->spriteRenderer.Get()->sprite->Name(); }
};

// Holds the session as a member instead of a base, so each test has its own store and starts with
// nothing saved.
class GameStorageHandlerTest : public ::testing::Test {
protected:
    StorageSession board;
};

TEST_F(GameStorageHandlerTest, AStoredItemLeavesTheBoardAndATapPutsItOnTheFirstEmptyCellUnchanged) {
    board.Enter({{0, Record("L1_Flower")}, {1, Record("L1_Junk")}});
    BaseItem* flower = board.ItemAt(0, 0);
    // Kept from before the move: the saved entry and the item that returns must both carry exactly
    // this record.
    std::string record = flower->GetData();
    EXPECT_FALSE(board.storage().IsStorageUsed());

    ASSERT_TRUE(board.Store(flower));
    EXPECT_EQ(board.CellAt(0, 0).GetBaseItem(), nullptr);
    EXPECT_EQ(flower->MyCell(), nullptr);
    EXPECT_FALSE(flower->gameObject().activeSelf());
    EXPECT_TRUE(board.storage().IsStorageItem(flower));
    EXPECT_TRUE(board.storage().IsStorageUsed());
    // Cell 0 is saved as an empty text, so the item is not kept on the board and in the storage at
    // once, which would double it after a restart.
    EXPECT_EQ(board.SavedBoard().at("0"), "");
    StoragePlayerData saved = board.SavedStorage();
    ASSERT_EQ(saved.storageData->storageSlotDatas.size(), 1u);
    EXPECT_EQ(saved.storageData->storageSlotDatas[0].itemId, "L1_Flower");
    EXPECT_EQ(saved.storageData->storageSlotDatas[0].data, record);
    // The mini view shows the number of items stored, here one.
    EXPECT_EQ(board.mini().CurrentSelectedSlot(), 1);
    // A stored item must also leave the item registry, or searches of the board would still find
    // it.
    std::vector<BaseItem*> registered = ItemHandler::Instance()->GetItems();
    EXPECT_EQ(std::count(registered.begin(), registered.end(), flower), 0);

    // Slot 0 holds the flower. Cell (0, 0) was freed by storing it and the junk still fills (0,
    // 1), so the flower returns to where it started.
    board.storage().MoveItemMainStorageToBoard(0);
    EXPECT_EQ(board.ItemAt(0, 0), flower);  // the first empty cell in row order
    EXPECT_TRUE(flower->gameObject().activeSelf());
    EXPECT_EQ(flower->GetData(), record);
    EXPECT_EQ(board.frame().CurrentFramedItem(), flower);
    EXPECT_FALSE(board.storage().IsStorageItem(flower));
    EXPECT_TRUE(board.SavedStorage().storageData->storageSlotDatas.empty());
    EXPECT_EQ(board.PictureIds(), (std::vector<std::string>{"", ""}));
}

// Stores A, B, C and D in five slots, then lifts and drops them. Items stay packed from slot 0
// without gaps, and after the drop and the tap the pictures are checked to have moved along.
TEST_F(GameStorageHandlerTest, ItemsStayPackedInTheOrderGivenAndPicturesFollowThem) {
    // Five slots: buy three single slots first.
    board.Enter(
        {{0, Record("L1_Flower")}, {1, Record("L2_Flower")}, {2, Record("L1_Junk")}, {3, Record("L1_Tool")}});
    // The three slots cost 10 + 15 + 20 = 45 gems, so 100 is enough. Two free slots and three
    // bought ones make five.
    board.session->wallet->AddRewardValue("Gem", 100, false);
    board.storage().AddSingleSlot();
    board.storage().AddSingleSlot();
    board.storage().AddSingleSlot();
    ASSERT_EQ(board.storage().SlotCount(), 5);
    BaseItem* a = board.ItemAt(0, 0);
    BaseItem* b = board.ItemAt(0, 1);
    BaseItem* c = board.ItemAt(0, 2);
    BaseItem* d = board.ItemAt(0, 3);
    for (BaseItem* item : {a, b, c, d})
        ASSERT_TRUE(board.Store(item));

    // D lifted out of slot 3 and dropped on slot 0 goes first; on slot 3 or later it stays last.
    ASSERT_EQ(board.storage().RemoveItemFromSlot(3), d);
    // The handler remembers the slot an item was lifted from, so that a failed drop can return it
    // there.
    EXPECT_EQ(board.storage().lastSelectedStorageSlot, 3);
    EXPECT_FALSE(board.storage().IsStorageItem(d));
    // Inserting at 0 pushes the others back by one: A, B, C becomes D, A, B, C.
    board.storage().OnDropItem(0, d, {});
    EXPECT_EQ(board.StoredIds(), (std::vector<std::string>{"L1_Tool", "L1_Flower", "L2_Flower", "L1_Junk"}));
    EXPECT_EQ(board.PictureIds(), (std::vector<std::string>{board.SpriteOf(d), board.SpriteOf(a),
                                                            board.SpriteOf(b), board.SpriteOf(c), ""}));
    ASSERT_EQ(board.storage().RemoveItemFromSlot(0), d);
    // With D out, three items fill slots 0 to 2. A drop on slot 4 would leave slot 3 empty, so D
    // lands in slot 3 instead.
    board.storage().OnDropItem(4, d, {});
    EXPECT_EQ(board.StoredIds(), (std::vector<std::string>{"L1_Flower", "L2_Flower", "L1_Junk", "L1_Tool"}));

    // Released anywhere else it goes back where it came from.
    ASSERT_EQ(board.storage().RemoveItemFromSlot(1), b);
    // The test marks B as the item being dragged. The slot to return to, 1, was recorded when B
    // was removed.
    board.storage().lastSelectedStorageItem = b;
    board.storage().ResetToStorage();
    EXPECT_EQ(board.StoredIds(), (std::vector<std::string>{"L1_Flower", "L2_Flower", "L1_Junk", "L1_Tool"}));
    // -1 means that no item is lifted, so a later reset has nothing left to return.
    EXPECT_EQ(board.storage().lastSelectedStorageSlot, -1);

    // A tap on B: the later ones move up, the freed picture hides.
    board.storage().MoveItemMainStorageToBoard(1);
    EXPECT_EQ(board.StoredIds(), (std::vector<std::string>{"L1_Flower", "L1_Junk", "L1_Tool"}));
    EXPECT_EQ(board.PictureIds(),
              (std::vector<std::string>{board.SpriteOf(a), board.SpriteOf(c), board.SpriteOf(d), "", ""}));
    // Storing all four items emptied the first row's cells, so the first free cell is (0, 0) and
    // not B's old place.
    EXPECT_EQ(b->MyCell(), &board.CellAt(0, 0));
    EXPECT_EQ(board.mini().CurrentSelectedSlot(), 3);
}

// Two free slots take two items. The third is refused, and it must keep its cell, stay visible and
// leave the storage as it was.
TEST_F(GameStorageHandlerTest, AFullStorageRefusesBeforeAnythingChanges) {
    board.Enter({{0, Record("L1_Flower")}, {1, Record("L2_Flower")}, {2, Record("L1_Junk")}});
    ASSERT_TRUE(board.Store(board.ItemAt(0, 0)));
    ASSERT_TRUE(board.Store(board.ItemAt(0, 1)));
    BaseItem* third = board.ItemAt(0, 2);
    EXPECT_FALSE(board.Store(third));
    EXPECT_EQ(third->MyCell(), &board.CellAt(0, 2));
    EXPECT_TRUE(third->gameObject().activeSelf());
    EXPECT_EQ(board.StoredIds().size(), 2u);
    EXPECT_FALSE(board.storage().IsSlotAvailable());
}

// Buys slots until the capacity of 7 is reached, which is the 2 free slots plus the packs of 3 and
// 2. The price list has three entries, so the fourth and fifth purchases pay the last price, 20,
// again.
TEST_F(GameStorageHandlerTest, SingleSlotsCostTheShownPriceAndTheLastPriceRepeats) {
    board.Enter({});
    board.session->wallet->AddRewardValue("Gem", 500, false);
    SlotPurchaseView& button = *board.mainView().SlotPurchaseView();
    struct Case {
        int shown;
        int slotsAfter;
    } cases[] = {{10, 3}, {15, 4}, {20, 5}, {20, 6}, {20, 7}};
    for (const Case& c : cases) {
        // Names the price in a failure message, since all five rounds share the same checks.
        SCOPED_TRACE(c.shown);
        ASSERT_TRUE(button.gameObject().activeSelf());
        EXPECT_EQ(button.priceText.Get()->text(), std::to_string(c.shown));
        // Each round measures its own cost, so a button that shows one price and charges another
        // fails in the very round where it happens.
        int before = board.Gems();
        button.OnPurchaseSlot();
        EXPECT_EQ(before - board.Gems(), c.shown);
        EXPECT_EQ(board.storage().SlotCount(), c.slotsAfter);
        EXPECT_EQ(board.SavedStorage().CurrentSlotCount, c.slotsAfter);
    }
    EXPECT_FALSE(button.gameObject().activeSelf());  // the capacity is reached
}

// Packs and single slots share one capacity, and buying a pack also moves the single price on by
// as many slots as it holds.
TEST_F(GameStorageHandlerTest, APackCostsThePriceItsButtonShowsAndTheLastPackStaysOnOffer) {
    board.Enter({});
    board.session->wallet->AddRewardValue("Gem", 500, false);
    MultiSlotPurchaseView& pack = *board.mainView().MultiSlotPurchaseView();
    ASSERT_TRUE(pack.gameObject().activeSelf());
    EXPECT_EQ(pack.priceText.Get()->text(), "40");
    int before = board.Gems();
    pack.OnPurchaseSlot();
    EXPECT_EQ(before - board.Gems(), 40);
    EXPECT_EQ(board.storage().SlotCount(), 5);
    StoragePlayerData saved = board.SavedStorage();
    // The index went from 0 to 3 with the pack of three slots. The list has prices 0 to 2, so the
    // single button shows the last one, 20.
    EXPECT_EQ(saved.SingleSlotCostIndex, 3);
    EXPECT_EQ(saved.MultipleSlotCostIndex, 1);
    // The refreshed button now shows the second pack, and charges that.
    EXPECT_EQ(pack.priceText.Get()->text(), "30");
    EXPECT_EQ(board.mainView().SlotPurchaseView()->priceText.Get()->text(), "20");
    before = board.Gems();
    pack.OnPurchaseSlot();
    EXPECT_EQ(before - board.Gems(), 30);
    EXPECT_EQ(board.storage().SlotCount(), 7);
    EXPECT_EQ(board.SavedStorage().MultipleSlotCostIndex, 1);  // clamped to the last pack
    // The single index keeps counting past the list, 3 + 2 = 5, and is limited only when a price
    // is looked up.
    EXPECT_EQ(board.SavedStorage().SingleSlotCostIndex, 5);
    EXPECT_FALSE(pack.gameObject().activeSelf());  // no pack fits any more
}

TEST_F(GameStorageHandlerTest, ARefusedPaymentChangesNothingAndSavesNothing) {
    board.Enter({});
    // Takes away the whole balance and adds 5, so exactly 5 gems remain, below both the 10 for a
    // slot and the 40 for a pack.
    board.session->wallet->AddRewardValue("Gem", -board.Gems() + 5, false);
    // Counted after the wallet change, so that any later write can only come from the refused
    // purchases.
    int writes = board.store->writes;
    board.storage().AddSingleSlot();
    board.storage().AddMultiSlot();
    EXPECT_EQ(board.storage().SlotCount(), 2);
    EXPECT_EQ(board.storage().PlayerData().SingleSlotCostIndex, 0);
    EXPECT_EQ(board.Gems(), 5);
    EXPECT_EQ(board.store->writes, writes);
}

// The right-hand item is stored first, so the order of storing differs from the order on the
// board. A load that sorted items by cell would be noticed.
TEST_F(GameStorageHandlerTest, ARestartKeepsTheStoredItemsTheirOrderAndTheirRecords) {
    board.Enter({{0, Record("L1_Flower")}, {1, Record("L2_Flower")}});
    BaseItem* first = board.ItemAt(0, 1);
    BaseItem* second = board.ItemAt(0, 0);
    std::string firstRecord = first->GetData();
    ASSERT_TRUE(board.Store(first));
    ASSERT_TRUE(board.Store(second));

    board.Enter({});  // the saved board and storage win over the starting board
    // Read through the accessors again: the items of the first session are gone, and the pointers
    // first and second must not be used after the restart.
    EXPECT_EQ(board.StoredIds(), (std::vector<std::string>{"L2_Flower", "L1_Flower"}));
    EXPECT_EQ(board.storage().Slot(0)->StorageItem.Get()->GetData(), firstRecord);
    // Loaded items are real objects but stay inactive, just as they were after being stored.
    EXPECT_FALSE(board.storage().Slot(0)->StorageItem.Get()->gameObject().activeSelf());
    EXPECT_EQ(board.ItemAt(0, 0), nullptr);
    EXPECT_EQ(board.ItemAt(0, 1), nullptr);
    EXPECT_EQ(board.mini().CurrentSelectedSlot(), 2);
    EXPECT_TRUE(board.storage().IsItemInStorage("L2_Flower"));
    EXPECT_EQ(board.storage().GetItemCount("L1_Flower"), 1);
}

// Writes broken records straight through the save strategy, past the handler's own rules, and
// restarts to see each one brought back into range.
TEST_F(GameStorageHandlerTest, ADamagedSavedRecordIsMendedOnLoadWithALogLine) {
    board.Enter({});
    StoragePlayerData damaged;
    damaged.CurrentSlotCount = 2;
    // Two packs have the indexes 0 and 1, so 9 is out of range and is brought down to 1, the pack
    // that costs 30.
    damaged.MultipleSlotCostIndex = 9;
    damaged.storageData = StorageData{{{"L1_Flower", Record("L1_Flower")},
                                       {"L2_Gone", Record("L2_Gone")},
                                       {"L3_Flower", Record("L3_Flower")}}};
    GameStorageHandler::Instance()->GetComponent<CloudStorageDataSaveStrategy>()->SaveData(damaged);

    // Starts before the restart, because the warnings are written during the load. It stays in
    // place for the second damaged record as well.
    engine::LogCapture log;
    board.Enter({});
    // Three entries for two slots: the third is dropped; the unknown id takes its stand-in.
    EXPECT_EQ(board.StoredIds(), (std::vector<std::string>{"L1_Flower", "L2_Flower"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "3 items for 2 slots"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'L2_Gone' is replaced by 'L2_Flower'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "pack index 9"));
    EXPECT_EQ(board.storage().PlayerData().MultipleSlotCostIndex, 1);
    EXPECT_EQ(board.mainView().MultiSlotPurchaseView()->priceText.Get()->text(), "30");

    // Starting again from a default record leaves the slot count as the one damaged value.
    damaged = StoragePlayerData{};
    // Over a billion slots. Without an upper limit the load would try to build a slot for each of
    // them.
    damaged.CurrentSlotCount = 1 << 30;
    GameStorageHandler::Instance()->GetComponent<CloudStorageDataSaveStrategy>()->SaveData(damaged);
    board.Enter({});
    EXPECT_EQ(board.storage().SlotCount(), GameStorageHandler::kMostSlots);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "it keeps 1000"));
}

// Removal by id takes the item out of the storage but does not place it: it becomes active again
// with no cell, and where it goes is up to the caller.
TEST_F(GameStorageHandlerTest, RemovingByIdTakesEveryMatchingItemOutAndSaves) {
    board.Enter({{0, Record("L1_Flower")}, {1, Record("L1_Junk")}});
    BaseItem* flower = board.ItemAt(0, 0);
    ASSERT_TRUE(board.Store(flower));
    ASSERT_TRUE(board.Store(board.ItemAt(0, 1)));
    board.storage().RemoveItemId("L1_Flower");
    EXPECT_EQ(board.StoredIds(), (std::vector<std::string>{"L1_Junk"}));
    EXPECT_TRUE(flower->gameObject().activeSelf());
    EXPECT_EQ(flower->MyCell(), nullptr);
    EXPECT_EQ(board.storage().GetItemCount("L1_Flower"), 0);
    // The flower has already left, so removing it once more must change nothing.
    board.storage().RemoveItem(flower);  // not stored: nothing
    EXPECT_EQ(board.StoredIds(), (std::vector<std::string>{"L1_Junk"}));
}

// Stores an L2 flower that the order asks for and an L3 flower that ends its chain, so each slot
// should show a different tick.
TEST_F(GameStorageHandlerTest, AStoredItemAnOrderAsksForShowsTheGreenTick) {
    board.Enter({{0, Record("L2_Flower")}, {1, Record("L3_Flower")}});
    for (int column : {0, 1})
        ASSERT_TRUE(board.Store(board.ItemAt(0, column)));
    // Gives the green tick first and the max tick second, so a single comparison also proves that
    // the other tick is off.
    auto ticks = [](int slot) {
        StorageSlotItemView* picture = StorageViewHandler::Instance()->storageSlotList[slot].Picture();
        return std::pair(picture->imageGreenTick.Get()->enabled(), picture->imageMaxTick.Get()->enabled());
    };
    EXPECT_EQ(ticks(0), std::pair(true, false));  // the order asks for it
    EXPECT_EQ(ticks(1), std::pair(false, true));  // the last of its chain
}

// The order wants L2_Flower and no flower exists, so the search has to go by way of the source, a
// tool lying in the storage.
TEST_F(GameStorageHandlerTest, TheFindButtonOpensTheStorageWhenTheMissingItemsSourceIsStored) {
    board.Enter({{1, Record("L1_Tool")}});
    // The flowers come from the tool chain's first item.
    for (const std::shared_ptr<CategoryDataSO>& category : board.content.items->categoryDataSOs) {
        // The category is changed through the shared content after the board has started, so the
        // link from flowers to the tool must be read when the button is clicked.
        if (category->categoryId.stringId == "Flower") category->obtainFromIds = {ComponentId("L1_Tool")};
    }
    OrderView* card = board.CardOf("O1");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(board.Store(board.ItemAt(0, 1)));
    EXPECT_TRUE(board.storage().IsItemInStorage("L1_Tool"));
    // 1 means that a lead was found. Here it shows as the opened storage view and not as a trail
    // on the board.
    EXPECT_EQ(card->OnFindButtonClick(), 1);
    board.RunFrames(30);
    EXPECT_TRUE(board.mainView().IsActive());

    // Out of the storage (and not a source kind on the board) it is found nowhere.
    board.storage().MoveItemMainStorageToBoard(0);
    // The view is closed by hand, so that its being inactive at the end shows that the second
    // click did not open it again.
    board.mainView().OnClose();
    board.RunFrames(30);
    EXPECT_FALSE(board.storage().IsItemInStorage("L1_Tool"));
    EXPECT_EQ(card->OnFindButtonClick(), 0);
    board.RunFrames(30);
    EXPECT_FALSE(board.mainView().IsActive());
}

}  // namespace
}  // namespace game::testing
