/*
 * Plays the board's item storage with scripted taps and drags in a headless harness, then checks
 * the live game objects rather than dumps. The fixture boots the board scene in its constructor;
 * Play sends a script line followed by thirty frames, Drag and Tap build such lines, and the small
 * accessors read the resulting state. The save folder belongs to the fixture, so a second Boot
 * inside a test acts as a restart on the same save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Text.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Systems/Storage/StorageMainView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"
#include "tests/support/board/BoardEntry.h"

namespace {

constexpr int kBuildIndex = 43;
constexpr const char* kMini = "CoreGameplay/Canvas/StorageMiniView";
constexpr const char* kFirstSlot = "CoreGameplay/Canvas/StorageMainView/Panel/Content/StorageSlot";
constexpr const char* kClose = "CoreGameplay/Canvas/StorageMainView/Panel/CloseButton";
constexpr const char* kBuySlot = "CoreGameplay/Canvas/StorageMainView/Panel/Content/SlotPurchaseView";
constexpr const char* kBuyPack = "CoreGameplay/Canvas/StorageMainView/Panel/MultiSlotPurchaseView";

std::string CellPath(int row, int column) {
    return "CoreGameplay/BoardParent/Board/Cell_" + std::to_string(row) + "_" + std::to_string(column);
}

/// The board entered from its scene with the default content; the storage
/// is played through the same script lines as --script.
class StorageE2ETest : public ::testing::Test {
protected:
    // Boot reads the options, so they are all filled in first. The fixed seed and clock keep the
    // starting board and its time the same from run to run.
    StorageE2ETest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.seed = 3;
        options.clock = "2024-05-01T08:00:00Z";
        Boot();
    }
    // The harness goes before the registry is cleared; left to member destruction it would outlive
    // the registered scenes.
    ~StorageE2ETest() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }
    // May be called again in the middle of a test: the old game ends before the new one starts,
    // and the registry is emptied so that the build index is not registered twice. Pointers taken
    // from the earlier game must not be used afterwards.
    void Boot() {
        harness.reset();
        engine::SceneManager::ClearRegistry();
        game::BoardEntry::Register(kBuildIndex);
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
        harness->RunFrames(60);
    }
    // The assertion returns from Play only, so after a failed line the test itself carries on with
    // its next step.
    void Play(const std::string& line) {
        engine::ScriptResult result = harness->Run({line, R"({"op":"frames","count":30})"});
        ASSERT_TRUE(result.ok) << line << ": " << result.message;
    }
    // The paths are pasted into the JSON unescaped, so they must hold no quotes or backslashes.
    void Drag(const std::string& from, const std::string& to) {
        Play(R"({"op":"drag","from":")" + from + R"(","to":")" + to + R"("})");
    }
    void Tap(const std::string& path) { Play(R"({"op":"tap","path":")" + path + R"("})"); }
    // Row and column must name an existing cell, as the cell is used unchecked; an empty cell
    // gives null.
    game::BaseItem* ItemAt(int row, int column) {
        return game::BoardManager::Instance()->GetSellByRowAndColumn(row, column)->GetBaseItem();
    }
    game::GameStorageHandler& storage() { return *game::GameStorageHandler::Instance(); }
    game::StorageMainView& mainView() { return *game::CoreUIManager::GetView<game::StorageMainView>(); }
    // A slot that does not exist and a slot that is empty both give an empty string.
    std::string Stored(int slot) {
        game::SlotData* data = storage().Slot(slot);
        return data == nullptr || data->IsEmpty ? "" : data->StorageItem.Get()->ItemId();
    }
    int Gems() { return game::DataManager::Instance()->GetRewardValue("Gem"); }
    /// Where the popup's list shows each of its entries, slots first, the buy button last.
    std::vector<engine::Vector3> ListPlaces() {
        std::vector<engine::Vector3> places;
        engine::GameObject* list =
            engine::World::Current()->FindByPath("CoreGameplay/Canvas/StorageMainView/Panel/Content");
        if (list == nullptr) return places;
        for (engine::GameObject* entry : list->Children())
            if (entry->activeSelf()) places.push_back(entry->transform().position());
        return places;
    }

    // Declared before the harness and so destroyed after it: the folder outlives the game that
    // saves into it.
    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(StorageE2ETest, AnItemGoesIntoStorageAndIsDraggedBackOntoAnEmptyCell) {
    ASSERT_EQ(ItemAt(0, 0)->ItemId(), "L1_Seed");
    ASSERT_EQ(ItemAt(0, 2), nullptr);
    Drag(CellPath(0, 0), kMini);
    EXPECT_EQ(ItemAt(0, 0), nullptr);
    EXPECT_EQ(Stored(0), "L1_Seed");

    Tap(kMini);
    ASSERT_TRUE(mainView().IsActive());
    Drag(kFirstSlot, CellPath(0, 2));
    ASSERT_NE(ItemAt(0, 2), nullptr);
    EXPECT_EQ(ItemAt(0, 2)->ItemId(), "L1_Seed");
    // Compares pointers: the frame must be on the very item that landed in the cell, not on
    // another seed.
    EXPECT_EQ(game::ItemFrameHandler::Instance()->CurrentFramedItem(), ItemAt(0, 2));
    EXPECT_EQ(Stored(0), "");
}

TEST_F(StorageE2ETest, AnItemReleasedOffTheBoardGoesBackToItsSlotAndIsNotSelected) {
    Drag(CellPath(0, 0), kMini);
    Tap(kMini);
    ASSERT_EQ(Stored(0), "L1_Seed");
    // The target is a bare point instead of a path, so no object is named as the receiver.
    Play(R"({"op":"drag","from":")" + std::string(kFirstSlot) + R"(","to":{"x":4,"y":4}})");
    EXPECT_EQ(Stored(0), "L1_Seed");
    // A stored item stays a live object: it has no cell and is inactive, but can still be reached
    // through its slot.
    game::BaseItem* seed = storage().Slot(0)->StorageItem.Get();
    EXPECT_EQ(seed->MyCell(), nullptr);
    EXPECT_FALSE(seed->gameObject().activeSelf());
    EXPECT_NE(game::ItemFrameHandler::Instance()->CurrentFramedItem(), seed);
}

TEST_F(StorageE2ETest, SlotsAndPacksChargeTheShownPriceAndARestartKeepsTheStorage) {
    Drag(CellPath(0, 0), kMini);
    Tap(kMini);
    // A missing label gives "?", which can never equal a number of gems, so the price check fails
    // instead of crashing.
    auto price = [&](const char* button) {
        engine::GameObject* object = engine::World::Current()->FindByPath(std::string(button) + "/Label");
        return object == nullptr ? std::string("?") : object->GetComponent<engine::Text>()->text();
    };
    // Gems, price and places are all read before the tap, since the purchase may change each of
    // them.
    int before = Gems();
    std::string shown = price(kBuySlot);
    std::vector<engine::Vector3> placesBefore = ListPlaces();
    Tap(kBuySlot);
    EXPECT_EQ(std::to_string(before - Gems()), shown);
    int slots = storage().SlotCount();
    // The list settles again while open: the new slot takes the buy button's place, the button moves on.
    std::vector<engine::Vector3> places = ListPlaces();
    ASSERT_EQ(places.size(), placesBefore.size() + 1);
    // With three slots and the button there are 4 places before and 5 after; the new slot at index
    // 3 must stand where the button stood at index 3.
    EXPECT_EQ(places[places.size() - 2], placesBefore.back());
    EXPECT_NE(places.back(), placesBefore.back());

    // The grant comes before the balance is read again, so it does not enter the price difference.
    game::DataManager::Instance()->AddRewardValue("Gem", 200, false);
    before = Gems();
    shown = price(kBuyPack);
    Tap(kBuyPack);
    EXPECT_EQ(std::to_string(before - Gems()), shown);
    EXPECT_GT(storage().SlotCount(), slots);
    slots = storage().SlotCount();
    places = ListPlaces();
    // Starting j at i + 1 compares each pair once and never an entry with itself.
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_NE(places[i], places[j]) << "entries " << i << " and " << j << " overlap";
    Tap(kClose);

    // The same options and folder are used again, so whatever matches below was read back from the
    // save.
    Boot();
    EXPECT_EQ(Stored(0), "L1_Seed");
    EXPECT_EQ(storage().SlotCount(), slots);
    EXPECT_EQ(ItemAt(0, 0), nullptr);
}

}  // namespace
