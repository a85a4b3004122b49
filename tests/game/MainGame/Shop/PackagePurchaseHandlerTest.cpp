/*
 * Tests the purchase limits of shop packages, from a click on an entry through the handler to the
 * wallet and the saved list. The fixture wires handler, section and entries by hand, so each test
 * starts with the views already showing the handler's state. Calling Init again plays a later
 * start on the same store, and ResetData plays the new day.
 */
#include "game/MainGame/Shop/PackagePurchaseHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Shop/PackageView.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

// Every package costs 10 coins. A stock of 0 means no limit, not sold out.
std::shared_ptr<const PackageItemDataSO> Package(const std::string& id, int stock) {
    auto package = std::make_shared<PackageItemDataSO>();
    package->itemId = ComponentId(id);
    package->stock = stock;
    package->cost = RewardData("Coin", 10);
    return package;
}

/// The package section over a wallet session (100 coins): a handler with two
/// packages, and the section's entries as plain objects with their buttons.
class PackagePurchaseHandlerTest : public ::testing::Test {
protected:
    PackagePurchaseHandlerTest() {
        // The store is put in use before anything else is built, so that all the setup saves lands
        // in this test's own memory.
        engine::Prefs::Use(store);
        session = std::make_unique<testing::WalletSession>();
        handler = &engine::GameObject::Create("Packages").AddComponent<PackagePurchaseHandler>();
        handler->_packageCategoryDataSO.packageItemDatas = {Package("L1_Flower", 2),
                                                            Package("L2_Flower", 0)};
        handler->Init();
        engine::GameObject& section = engine::GameObject::Create("Section");
        view = &section.AddComponent<PackageView>();
        // Entries and packages pair up by position: entry 0 sells L1_Flower with its limit of 2,
        // entry 1 sells the unlimited L2_Flower.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Entry", &section);
            PackageItemView& entry = object.AddComponent<PackageItemView>();
            entry.view_ = view;
            entry._purchaseButton = &engine::GameObject::Create("Buy", &object);
            entry._outOfStockButton = &engine::GameObject::Create("SoldOut", &object);
            view->_packageItemViews.emplace_back(&entry);
        }
        handler->view = view;
        view->Init();
    }
    // Members are destroyed only after this body has run, so the session is ended by hand while
    // the store is still in use.
    ~PackagePurchaseHandlerTest() override {
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    PackageItemView& Entry(int i) { return *view->_packageItemViews[static_cast<size_t>(i)].Get(); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::unique_ptr<testing::WalletSession> session;
    PackagePurchaseHandler* handler = nullptr;
    PackageView* view = nullptr;
};

TEST_F(PackagePurchaseHandlerTest, AFreshInstallHasFullStockForEveryPackage) {
    EXPECT_EQ(handler->_packagePlayerDatasList,
              (std::vector<PackagePurchasePlayerData>{{"L1_Flower", 2}, {"L2_Flower", 0}}));
    // Init has also saved the new list, before any purchase was made.
    EXPECT_NE(handler->savedList.Value().find("L1_Flower"), std::string::npos);
}

TEST_F(PackagePurchaseHandlerTest, AtTheLimitTheSoldOutButtonShowsAndAnotherClickIsRefused) {
    Entry(0).OnPurchaseClicked();
    Entry(0).OnPurchaseClicked();
    EXPECT_FALSE(Entry(0)._purchaseButton.Get()->activeSelf());
    EXPECT_TRUE(Entry(0)._outOfStockButton.Get()->activeSelf());
    engine::LogCapture log;
    Entry(0).OnPurchaseClicked();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "<color=red> Stock not avialable.</color>"));
    // Two purchases at 10 coins were paid; the refused third click took nothing.
    EXPECT_EQ(session->wallet->GetRewardValue("Coin"), testing::kCoins - 20);
}

TEST_F(PackagePurchaseHandlerTest, AnUnlimitedPackageNeverSellsOutAndANewDayRestoresTheLimits) {
    // Three clicks are more than the other package allows, and the buy button of this one still
    // shows.
    for (int i = 0; i < 3; ++i)
        Entry(1).OnPurchaseClicked();
    EXPECT_TRUE(Entry(1)._purchaseButton.Get()->activeSelf());
    Entry(0).OnPurchaseClicked();
    Entry(0).OnPurchaseClicked();
    handler->ResetData();
    EXPECT_TRUE(Entry(0)._purchaseButton.Get()->activeSelf());
    // Despite its name, purchaseCount holds the purchases still left, so a restored limit reads 2
    // and not 0.
    EXPECT_EQ(handler->GetPlayerDataAccordingToItem("L1_Flower")->purchaseCount, 2);
    // The reset fills the list anew; appending to it would give four entries.
    EXPECT_EQ(handler->_packagePlayerDatasList.size(), 2u);
}

TEST_F(PackagePurchaseHandlerTest, ASavedListOfOtherPackagesGivesWayToFullStock) {
    // The saved id matches no package of the section, so this list cannot serve. Its entry must
    // vanish and the current packages must get their full stock.
    handler->savedList.SetValue(R"([{"itemId":"Gone","purchaseCount":0}])");
    handler->Init();
    EXPECT_EQ(handler->GetPlayerDataAccordingToItem("L1_Flower")->purchaseCount, 2);
    EXPECT_EQ(handler->GetPlayerDataAccordingToItem("Gone"), nullptr);
}

}  // namespace
}  // namespace game
