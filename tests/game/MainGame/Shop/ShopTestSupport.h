/*
 * Shared ground for the shop tests: builders for deals and prices, and a fixture that owns the
 * store, the clock and the saved records' manager. The fixture puts its store and clock in use for
 * the whole engine, then takes them out again when the test ends. Handlers built later in the same
 * test find what earlier ones saved.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Shop/ADPurchaseDataSO.h"
#include "game/MainGame/Shop/CurrencyPurchaseDataSO.h"
#include "game/MainGame/Shop/DealInfo.h"
#include "game/MainGame/Shop/FreePurchaseDataSO.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/support/EngineWorld.h"

namespace game::shoptest {

// A deal rewards 10 coins and is free unless a price is given.
inline DealInfo Deal(const std::string& id, int stock,
                     std::shared_ptr<const BasePurchaseDataSO> price = nullptr) {
    DealInfo deal;
    deal.dealId = id;
    deal.stock = stock;
    deal.rewardData = RewardData("Coin", 10);
    deal.purchaseDataSO = price != nullptr ? std::move(price) : std::make_shared<FreePurchaseDataSO>();
    return deal;
}

inline std::shared_ptr<const BasePurchaseDataSO> Gems(int amount) {
    auto price = std::make_shared<CurrencyPurchaseDataSO>();
    price->currencyData = RewardData("Gem", amount);
    return price;
}

/// A memory preference store, the saved records' manager and a game clock
/// in UTC that a test sets to any moment; a "start" of the game is a new
/// handler reading the same store.
class ShopTest : public EngineWorldTest {
protected:
    ShopTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        // With a zero offset local time equals UTC, so the hours a test writes are the hours the
        // handlers see.
        CustomTime::userTimeZoneOffSet.SetValue(engine::TimeSpan::Zero());
        saves = &engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        SetNow(engine::DateTime(2024, 5, 1, 10, 0, 0));
    }
    // Clock and preferences are global, so they are released here; otherwise the next test would
    // still reach this one's objects.
    ~ShopTest() override {
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    void SetNow(engine::DateTime local) {
        // SpecifyKind only marks the value as UTC and does not shift its hours. SetTickTime has to
        // follow for the new start time to take effect.
        CustomTime::startTime = engine::DateTime::SpecifyKind(local, engine::DateTimeKind::Utc);
        CustomTime::SetTickTime();
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device = std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 5, 1, 10, 0, 0, 0, engine::DateTimeKind::Utc));
    GlobalDataSavingManager* saves = nullptr;
};

}  // namespace game::shoptest
