/*
 * Checks the item popup: the grid with an item's chain, the row below with its sources or
 * products, the scrolling to the shown item, and opening and closing through the stack. The
 * fixture builds item chains in memory, hands them to the data handler and the discovery book, and
 * registers the popup with the view manager. Tests mostly open it by item id through the popup
 * handler, then read the holders that are switched on. Opening, closing and scrolling take time,
 * so the clock is stepped between actions.
 */
#include "game/MainGame/UI/ItemInfo/ItemInfoView.h"

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/MainGame/Gameplay/BoardContent.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/ScriptableObjects/Items/CategoryDataSO.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/support/EngineWorld.h"

namespace game::testing {
namespace {

/// A definition that produces the ids it is given, or nothing.
class TestItemDataSO final : public BaseItemDataSO {
public:
    // No value is the default and means the item produces nothing, which is what makes the popup
    // list sources below instead of products.
    std::optional<std::vector<std::string>> makes;
    std::string Description() const override { return ""; }
    std::optional<std::vector<std::string>> SpawnItemList() const override { return makes; }
};

// Builds a chain whose item ids join level and chain id: Chain("Basket", "Baskets", 1) holds just
// L1_Basket. A length of 0 gives a category with no items. The ids in sources need not exist yet,
// since only their text is stored.
std::shared_ptr<CategoryDataSO> Chain(const std::string& id, const std::string& name, int length,
                                      std::vector<std::string> sources = {}) {
    auto chain = std::make_shared<CategoryDataSO>();
    chain->categoryId = ComponentId(id);
    chain->categoryName = name;
    for (const std::string& source : sources)
        chain->obtainFromIds.emplace_back(source);
    for (int level = 1; level <= length; ++level) {
        auto item = std::make_shared<TestItemDataSO>();
        item->categoryId = chain->categoryId;
        item->itemId = ComponentId("L" + std::to_string(level) + "_" + id);
        item->level = level;
        item->itemName = id;
        chain->items.push_back(item);
    }
    return chain;
}

/// The popup with fifteen grid holders and six below, a Flower chain of
/// twelve made by six sources, a basket and a can first, and a Long chain of
/// seventeen; the basket makes six flowers. The player has seen the first
/// three flowers.
class ItemInfoViewTest : public EngineWorldTest {
protected:
    ItemInfoViewTest() {
        engine::Prefs::Use(nullptr);
        Spawn<StackHandler>("StackHandler");
        auto items = std::make_shared<BoardItemsDataSO>();
        items->categoryDataSOs = {
            Chain("Flower", "Flowers", 12,
                  {"L1_Basket", "L1_Can", "L1_Sack", "L1_Crate", "L1_Hive", "L1_Chest"}),
            Chain("Basket", "Baskets", 1), Chain("Can", "Cans", 1), Chain("Long", "Longs", 17),
            Chain("Empty", "Nothing", 0)};
        // The index follows the order of the list above: 1 is the Basket chain. The cast holds
        // because Chain creates nothing but TestItemDataSO items.
        static_cast<TestItemDataSO&>(*items->categoryDataSOs[1]->items[0]).makes = std::vector<std::string>{
            "L1_Flower", "L2_Flower", "L3_Flower", "L4_Flower", "L5_Flower", "L6_Flower"};
        Spawn<BoardItemDataHandler>("BoardItemDataHandler").boardItemsDataSOs = {items};
        BoardContent content;
        content.items = items;
        // The book gets its data before any state is set, so the three flowers are marked in a
        // book that already knows the chains.
        DiscoveryHandler& book = Spawn<DiscoveryHandler>("DiscoveryHandler");
        book._discoveryDataSO = DiscoveryDataSO::FromChains(content);
        for (const char* seen : {"L1_Flower", "L2_Flower", "L3_Flower"})
            book.SetData(seen, "Flower", ItemState::Discovered);
        Spawn<InfoPopupHandler>("InfoPopupHandler");
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        canvas.AddComponent<engine::Canvas>();
        view = &ItemInfoView::Template(canvas, ItemInfoLayout{15, 6});
        // The registry takes its views as it wakes.
        engine::GameObject& registry = engine::GameObject::Create("GameplayUIManager");
        registry.SetActive(false);
        registry.AddComponent<GameplayUIManager>().views = {view};
        registry.SetActive(true);
        RunFrames(1);
    }
    ~ItemInfoViewTest() override { engine::Prefs::Use(nullptr); }

    // The false means that unseen items stay locked. One frame runs so that the popup has been
    // updated before a test reads it.
    void Open(const std::string& itemId) {
        InfoPopupHandler::Instance()->ShowItemInfoView(itemId, false);
        RunFrames(1);
    }
    // The holders belong to the popup and are filled anew at each opening, so the pointers
    // describe only the item shown at the time of the call. Each holder's own flag is read,
    // whatever the state of the popup around it.
    std::vector<DiscoveryInfoHolder*> ShownEntries() {
        std::vector<DiscoveryInfoHolder*> shown;
        for (const auto& entry : view->_discoveryItems)
            if (entry.Get()->gameObject().activeSelf()) shown.push_back(entry.Get());
        return shown;
    }
    std::vector<std::string> ShownBelow() {
        std::vector<std::string> ids;
        for (const auto& entry : view->_simpleItems)
            if (entry.Get()->gameObject().activeSelf()) ids.push_back(entry.Get()->_itemId);
        return ids;
    }
    static bool ArrowShown(const SimpleInfoHolder& holder) { return holder._nextArrowGO.Get()->activeSelf(); }

    ItemInfoView* view = nullptr;
};

TEST_F(ItemInfoViewTest, ASimpleItemShowsItsChainLockedWhereUnseenFramedWhereShownWithItsSources) {
    Open("L2_Flower");
    ASSERT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->_headerText.Get()->text(), "Flowers");
    EXPECT_EQ(view->_levelText.Get()->text(), "Level 2");
    EXPECT_EQ(view->_bottomText.Get()->text(), "Source");
    EXPECT_EQ(ShownBelow(), (std::vector<std::string>{"L1_Basket", "L1_Can", "L1_Sack", "L1_Crate", "L1_Hive",
                                                      "L1_Chest"}));

    std::vector<DiscoveryInfoHolder*> entries = ShownEntries();
    ASSERT_EQ(entries.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // Indexes 0 to 2 are the three flowers marked as seen; from index 3, level 4, on the
        // entries are locked and dimmed.
        EXPECT_EQ(entries[i]->IsLocked(), i >= 3);
        EXPECT_FLOAT_EQ(entries[i]->_baseImage.Get()->color.a,
                        i >= 3 ? DiscoveryInfoHolder::kLockedOpacity : 1.0f);
        EXPECT_EQ(ArrowShown(*entries[i]), i < 11);  // the chain's last leads nowhere
    }
    // The frame hangs under the entry of the shown item: level 2 sits at index 1.
    EXPECT_EQ(view->selectionTransform.Get()->parent(), &entries[1]->gameObject());
}

TEST_F(ItemInfoViewTest, ASourceShowsWhatItProducesAndTheLastOfAChainHasNoArrow) {
    Open("L1_Basket");
    EXPECT_EQ(view->_headerText.Get()->text(), "Baskets");
    EXPECT_EQ(view->_bottomText.Get()->text(), "Produces");
    EXPECT_EQ(ShownBelow().size(), 6u);
    std::vector<DiscoveryInfoHolder*> entries = ShownEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(ArrowShown(*entries[0]));
    EXPECT_TRUE(entries[0]->IsLocked());  // never seen, and not kept unlocked

    // The same unseen item is shown again with the flag that keeps it unlocked. No frame runs in
    // between, so the entries must be up to date when the call returns.
    InfoPopupHandler::Instance()->ShowItemInfoView("L1_Basket", true);
    EXPECT_FALSE(ShownEntries()[0]->IsLocked());
}

TEST_F(ItemInfoViewTest, TheGridScrollsToTheShownRowThenTheBottomRowToItsStart) {
    // Twelve entries make three rows, and the value is 1 minus row / rows. Index 7 lies in row 1,
    // giving 1 - 1/3 = 0.667; index 0 gives 1; index 10 lies in row 2 and gives 1/3. The last row
    // therefore does not reach 0.
    EXPECT_NEAR(ItemInfoView::ScrollValueOf(7, 12), 0.667f, 0.001f);
    EXPECT_FLOAT_EQ(ItemInfoView::ScrollValueOf(0, 12), 1.0f);
    EXPECT_FLOAT_EQ(ItemInfoView::ScrollValueOf(10, 12), 1.0f / 3.0f);

    Open("L8_Flower");  // row 1 of three; six sources, wider than the row
    EXPECT_NEAR(view->scrollValue, 0.667f, 0.001f);
    // Moves the row to its far end first; otherwise finding it at its start later would prove
    // nothing.
    view->sourceScrollRect.Get()->SetHorizontalNormalizedPosition(1.0f);
    // The two scrolls run one after the other: the grid has arrived after 0.52 seconds, the bottom
    // row after 1.04.
    Advance(0.52);
    EXPECT_NEAR(view->itemScrollRect.Get()->verticalNormalizedPosition(), 0.667f, 0.001f);
    Advance(0.52);
    EXPECT_NEAR(view->sourceScrollRect.Get()->horizontalNormalizedPosition(), 0.0f, 0.001f);
}

TEST_F(ItemInfoViewTest, ABottomTapReopensOnItsItemTheBackKeyClosesAndAHideOffTheStackDoesNothing) {
    Open("L2_Flower");
    // The first holder below is the flowers' first source, the basket, so the popup has to come
    // back with that chain.
    view->_simpleItems[0].Get()->OnClick();
    Advance(1.0);  // out and in again
    ASSERT_TRUE(view->gameObject().activeSelf());
    EXPECT_EQ(view->_headerText.Get()->text(), "Baskets");
    EXPECT_EQ(view->_currentItemDataSo->ItemId(), "L1_Basket");

    StackHandler::Instance()->OnBackButtonClick();
    Advance(1.0);
    EXPECT_FALSE(view->gameObject().activeSelf());

    bool ran = false;
    // The back key has already taken the popup off the stack, so this hide is dropped along with
    // its callback; code waiting for the callback would wait forever.
    view->HideView([&] { ran = true; });
    Advance(1.0);
    EXPECT_FALSE(ran);
}

TEST_F(ItemInfoViewTest, AChainLongerThanTheGridFillsEveryHolderAndWarnsAnEmptyOneOrAnUnknownItemDoNoHarm) {
    // Level 16 lies at index 15, one past the last of fifteen holders, so the shown item has no
    // entry of its own and the popup must still open.
    Open("L16_Long");
    EXPECT_EQ(ShownEntries().size(), 15u);
    // The fifteenth entry is not the end of the seventeen-item chain, yet its arrow is off because
    // no further holder follows.
    EXPECT_FALSE(ArrowShown(*ShownEntries().back()));
    StackHandler::Instance()->OnBackButtonClick();
    Advance(1.0);

    auto lonely = std::make_shared<TestItemDataSO>();
    lonely->categoryId = ComponentId("Empty");
    lonely->itemId = ComponentId("L1_Lonely");
    // The item is in no chain and cannot be found by id, so it is passed to the view directly. Its
    // category exists but is empty, and no sources are given, so both lists must come out empty.
    view->SetItemData(*lonely, {}, "Source", false);
    EXPECT_TRUE(ShownEntries().empty());
    EXPECT_TRUE(ShownBelow().empty());
    Advance(1.0);
    StackHandler::Instance()->OnBackButtonClick();
    Advance(1.0);

    // The popup was closed just before, so an inactive object here shows that the unknown id did
    // not open it.
    InfoPopupHandler::Instance()->ShowItemInfoView("L1_Nothing", false);
    EXPECT_FALSE(view->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
