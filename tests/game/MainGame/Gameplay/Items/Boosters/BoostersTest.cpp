/*
 * Uses up two boosters from a starting board and checks what they touch and what they leave alone.
 * The ticket at cell 0 is judged by the wallet, the recharge at cell 1 by the StopCoolDown calls
 * that fake sources count. Source() registers such fakes with ItemHandler, which is where the
 * booster finds them, so they must exist before the booster is clicked. After use, a booster's
 * cell has to be empty, and where the save is checked its record is an empty string.
 */
#include <gtest/gtest.h>

#include "game/MainGame/Gameplay/Items/Boosters/InfiniteEnergyBoosterItem.h"
#include "game/MainGame/Gameplay/Items/Boosters/SourceCoolDownBooster.h"
#include "game/MainGame/Gameplay/Items/ISourceItem.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/ScriptableObjects/Items/SimpleItemDataSO.h"
#include "tests/game/MainGame/Gameplay/Items/SpecialItemsSession.h"

namespace game {
namespace {

/// A resting static source as the booster sees it: registered under its
/// kind, counting the StopCoolDown calls it gets.
class FakeStaticSource final : public BaseItem, public ISourceItem {
public:
    // One definition per fake and not const here, so Source() can write its id; readers get it as
    // const through GetBaseItemDataSO.
    std::shared_ptr<SimpleItemDataSO> definition = std::make_shared<SimpleItemDataSO>();
    // The enum needs its namespace inside this class, because the ItemType() method hides the
    // plain name.
    game::ItemType kind = game::ItemType::StaticSimpleSource;
    int stops = 0;

    const game::BaseItemDataSO* GetBaseItemDataSO() const override { return definition.get(); }
    game::ItemType ItemType() const override { return kind; }
    // Init and LoadItem ignore what they are given, so the definition and kind set by Source()
    // stay in force.
    void Init(std::shared_ptr<const game::BaseItemDataSO>) override {}
    void LoadItem(const std::string&, std::shared_ptr<const game::BaseItemDataSO>) override {}
    std::string GetData() override { return {}; }
    std::string ItemId() const override { return BaseItem::ItemId(); }
    void StopCoolDown() override { ++stops; }
};

class BoostersTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::EnterWithSpecials(s, {3, 3},
                                   testing::StartingBoard({3, 3}, {{0, testing::Record("L1_Ticket", 15)},
                                                                   {1, testing::Record("L1_Recharge", 14)}}));
    }
    // Id and kind are set before AddItem, so the handler never sees a half-described source.
    FakeStaticSource& Source(const std::string& id,
                             game::ItemType kind = game::ItemType::StaticSimpleSource) {
        FakeStaticSource& source = engine::GameObject::Create(id).AddComponent<FakeStaticSource>();
        source.definition->itemId = ComponentId(id);
        source.kind = kind;
        ItemHandler::Instance()->AddItem(&source);
        return source;
    }
    int Wallet(const char* id) { return s.session->wallet->GetRewardValue(id); }

    testing::BoardSession s;
};

TEST_F(BoostersTest, TheInfiniteEnergyBoosterPaysHotPlateTicketsOnly) {
    auto* booster = dynamic_cast<InfiniteEnergyBoosterItem*>(s.ItemAt(0, 0));
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->GetData(), R"({"itemId":"L1_Ticket","itemType":15})");
    // Both balances are noted first because the proof is that they don't move: the ticket pays
    // into HotPlateTicket and into neither of these.
    const int energy = Wallet("Energy"), infinite = Wallet("InfiniteEnergy");
    booster->OnPointerSecondClick();
    EXPECT_EQ(Wallet("HotPlateTicket"), 300);
    EXPECT_EQ(Wallet("Energy"), energy);
    EXPECT_EQ(Wallet("InfiniteEnergy"), infinite);
    EXPECT_EQ(s.ItemAt(0, 0), nullptr);
    EXPECT_EQ(s.SavedBoard().at("0").get<std::string>(), "");
}

TEST_F(BoostersTest, TheCooldownBoosterRechargesListedStaticSourcesOnlyAndIsUsedUp) {
    auto* booster = dynamic_cast<SourceCoolDownBooster*>(s.ItemAt(0, 1));
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(dynamic_cast<IStorageItem*>(booster), nullptr);  // the storage never takes it
    FakeStaticSource& well = Source("L1_Well");
    FakeStaticSource& pump = Source("L1_Pump");
    FakeStaticSource& other = Source("L1_Mill");
    // Shares its id with the well, which is recharged, so the kind alone must be what keeps it
    // out; the mill is the reverse case, with the right kind and an id that isn't listed.
    FakeStaticSource& automatic = Source("L1_Well", game::ItemType::AutomaticStaticSimpleSource);
    booster->OnPointerSecondClick();
    EXPECT_EQ(well.stops, 1);
    EXPECT_EQ(pump.stops, 1);
    EXPECT_EQ(other.stops, 0);
    EXPECT_EQ(automatic.stops, 0);  // other source kinds are not considered
    EXPECT_EQ(s.ItemAt(0, 1), nullptr);
    EXPECT_EQ(s.SavedBoard().at("1").get<std::string>(), "");
}

// No fake is registered here, so nothing can be recharged, yet the click still consumes the
// booster.
TEST_F(BoostersTest, TheCooldownBoosterWithNoSourceRegisteredIsStillUsedUp) {
    s.ItemAt(0, 1)->GetComponent<SourceCoolDownBooster>()->OnPointerSecondClick();
    EXPECT_EQ(s.ItemAt(0, 1), nullptr);
}

}  // namespace
}  // namespace game
