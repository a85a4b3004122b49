#pragma once
// One session of the game's save side over a store that outlives it: the
// views the wallet opens, the counters, the wallet with its five handlers,
// the board-side container, the action bus and, last, the save coordinator,
// which loads everything when it wakes. Shared by the wallet, coordinator
// and bus suites.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/DataManagement/PlayerGameDataManager.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/CurrencyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/EnergyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/EventTokenDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/InfiniteEnergyDataHandler.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"
#include "tests/support/EngineWorld.h"

namespace game::testing {

// Starting amounts of a new player, as the wallet content would give them.
inline constexpr int kCoins = 100, kGems = 20, kNotes = 3, kEnergy = 50, kTokens = 0;

class WalletSession {
public:
    WalletSession() {
        shop = &engine::GameObject::Create("Shop").AddComponent<ShopView>();
        shop->unlockFeature =
            &shop->gameObject().AddComponent<UnlockFeature>();  // a kind open from the start
        energyPurchase = &engine::GameObject::Create("EnergyPurchase").AddComponent<EnergyPurchaseView>();
        shop->gameObject().SetActive(false);
        energyPurchase->gameObject().SetActive(false);
        GameplayUIManager& views = engine::GameObject::Create("Views").AddComponent<GameplayUIManager>();
        views.views = {shop, energyPurchase};
        views.MapViews();
        counters = &engine::GameObject::Create("Counters").AddComponent<UIRewardUpdater>();

        engine::GameObject& walletObject = engine::GameObject::Create("Wallet");
        wallet = &walletObject.AddComponent<DataManager>();
        AddHandler<CurrencyDataHandler>(
            walletObject, true,
            {{"Coin", kCoins}, {"Gem", kGems}, {"Note", kNotes}, {"XP Point", 0}, {"XP Level", 1}});
        AddHandler<EnergyDataHandler>(walletObject, false, {{"Energy", kEnergy}});
        AddHandler<EventTokenDataHandler>(walletObject, true,
                                          {{"HalloweenToken", kTokens}, {"HotPlateTicket", 0}});
        gifts = &AddHandler<CharacterDataHandler>(walletObject, true,
                                                  {{"L1_Flower", 0}, {"L2_Flower", 0}, {"L3_Flower", 0}});
        AddHandler<InfiniteEnergyDataHandler>(walletObject, false, {{"InfiniteEnergy", 0}});

        board = &engine::GameObject::Create("GamePlayData").AddComponent<PlayerGameDataManager>();
        bus = &engine::GameObject::Create("Bus").AddComponent<TaskEngine>();
        engine::GameObject& savesObject = engine::GameObject::Create("Saves");
        savesObject.AddComponent<ManagerInstanceLoader>().loadingType =
            LoadingType::Manual;  // start-up waits for it
        saves = &savesObject.AddComponent<MainDataManager>();
        bus->Init();
    }

    testing_support::EngineWorld engine;
    ShopView* shop = nullptr;
    EnergyPurchaseView* energyPurchase = nullptr;
    UIRewardUpdater* counters = nullptr;
    DataManager* wallet = nullptr;
    CharacterDataHandler* gifts = nullptr;
    PlayerGameDataManager* board = nullptr;
    TaskEngine* bus = nullptr;
    MainDataManager* saves = nullptr;

private:
    template <class H>
    H& AddHandler(engine::GameObject& object, bool synced,
                  std::initializer_list<std::pair<const char*, int>> ids) {
        H& handler = object.AddComponent<H>();
        handler.isCloudSync = synced;
        for (const auto& [rewardId, amount] : ids) {
            handler.rewardIdHelperSO.rewardIds.emplace_back(rewardId);
            handler.rewardIdHelperSO.defaultValue.push_back(amount);
        }
        wallet->_dataHandlers.emplace_back(&handler);
        return handler;
    }
};

/// A store whose writes can be watched and made to fail, as a full disk would.
class WatchedStore final : public engine::PreferenceStore {
public:
    std::string failOnKey;       // a write of this key throws
    int writesOutsideBatch = 0;  // writes not covered by a batch
    int batchesEnded = 0;        // outermost batches ended
    int writes = 0;

    void DeleteKey(std::string_view key) override {
        Count();
        inner_.DeleteKey(key);
    }
    void DeleteAll() override { inner_.DeleteAll(); }
    void BeginBatch() override { ++depth_; }
    void EndBatch() override {
        if (--depth_ == 0) ++batchesEnded;
    }
    std::optional<engine::PrefValue> Get(std::string_view key) const override { return inner_.Get(key); }
    void Set(std::string_view key, const engine::PrefValue& value) override {
        if (!failOnKey.empty() && key == failOnKey) throw std::runtime_error("disk full");
        Count();
        inner_.Set(key, value);
    }
    std::vector<engine::PrefEntry> Entries() const override { return inner_.Entries(); }

private:
    void Count() {
        ++writes;
        if (depth_ == 0) ++writesOutsideBatch;
    }
    engine::MemoryPreferenceStore inner_;
    int depth_ = 0;
};

}  // namespace game::testing
