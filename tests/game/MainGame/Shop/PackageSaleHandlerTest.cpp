#include "game/MainGame/Shop/PackageSaleHandler.h"

#include <gtest/gtest.h>

#include "game/MainGame/Shop/GameOpenCountHandler.h"
#include "tests/game/MainGame/Shop/ShopTestSupport.h"

namespace game {
namespace {

using engine::DateTime;

/// The play-day counter and the package sale over several starts: each start
/// is a new counter (which counts as it wakes) and a new sale handler.
class PackageSaleHandlerTest : public shoptest::ShopTest {
protected:
    /// A start on the day: the play-day count, and the package shown (-1 the
    /// starter pack, -2 nothing) by the rule the shop's panel follows.
    int StartOn(DateTime day) {
        SetNow(day);
        if (counter_ != nullptr) engine::DestroyImmediate(*counter_);
        counter_ = &engine::GameObject::Create("Days").AddComponent<GameOpenCountHandler>();
        PackageSaleHandler& sale = engine::GameObject::Create("Sale").AddComponent<PackageSaleHandler>();
        sale.intervalInDays = 3;
        sale.packageSaleSos = {PackageSaleDataSO{24, {}}, PackageSaleDataSO{24, {}}};
        sale.Init();
        const PackageSaleDataSO* package = sale.GetPackage(3);
        const int days = counter_->TotalDaysCount();
        if (days >= 3) return package == nullptr ? -2 : sale.record.lastPackageIndex;
        return days < 2 ? -1 : -2;
    }
    GameOpenCountHandler* counter_ = nullptr;
};

TEST_F(PackageSaleHandlerTest, PlayDaysCountDistinctDaysOnly) {
    std::vector<int> counts;
    for (DateTime day :
         {DateTime(2024, 5, 1, 9, 0, 0), DateTime(2024, 5, 1, 22, 0, 0), DateTime(2024, 5, 4, 8, 0, 0),
          DateTime(2024, 5, 5, 8, 0, 0), DateTime(2024, 5, 3, 8, 0, 0)}) {
        StartOn(day);
        counts.push_back(counter_->TotalDaysCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 1, 2, 2}));  // an earlier date counts nothing
}

TEST_F(PackageSaleHandlerTest, TheStarterPackComesFirstThenEachPackageForIntervalDays) {
    std::vector<int> shown;
    for (int day = 1; day <= 8; ++day)
        shown.push_back(StartOn(DateTime(2024, 5, day, 9, 0, 0)));
    EXPECT_EQ(shown, (std::vector<int>{-1, -1, -2, 0, 0, 0, 1, 1}));
}

TEST_F(PackageSaleHandlerTest, AWindowOpensOnceAndAnotherOnlyAfterItEnded) {
    StartOn(DateTime(2024, 5, 1, 9, 0, 0));
    PackageSaleHandler& sale = engine::GameObject::Create("Sale").AddComponent<PackageSaleHandler>();
    sale.packageSaleSos = {PackageSaleDataSO{24, {}}};
    sale.Init();
    const PackageSaleDataSO window{24, {}};
    sale.SetPackageDuration(window);
    EXPECT_EQ(sale.record.packageDuration, DateTime(2024, 5, 2, 9, 0, 0).ToString());
    SetNow(DateTime(2024, 5, 1, 20, 0, 0));
    sale.SetPackageDuration(window);
    EXPECT_EQ(sale.record.packageDuration, DateTime(2024, 5, 2, 9, 0, 0).ToString());
    SetNow(DateTime(2024, 5, 2, 10, 0, 0));
    sale.SetPackageDuration(window);
    EXPECT_EQ(sale.record.packageDuration, DateTime(2024, 5, 3, 10, 0, 0).ToString());
}

}  // namespace
}  // namespace game
