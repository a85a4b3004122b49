#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "tests/game/MainGame/Ad/AdRig.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

constexpr const char* kFeature = "Lantern";  // a feature of the test's own

/// Runs of the game's wallet and ad sides over one store: a new run is the
/// next start after a kill. The feature's work is counted in `done`, once
/// per call, whether the close or a later start did it.
class AdManagerPendingRewardTest : public ::testing::Test {
protected:
    AdManagerPendingRewardTest() {
        engine::Prefs::Use(store);
        done = 0;
        keys.clear();
    }
    ~AdManagerPendingRewardTest() override {
        Kill();
        AdManager::DeregisterPendingEffect(kFeature);
        engine::StaticResets::RunAll();
        engine::Prefs::Use(nullptr);
    }
    /// The game ends at once: nothing is closed or answered.
    void Kill() {
        rig.reset();
        session.reset();
    }
    /// A start: the wallet loads, the ads load; the feature registers when registered is true.
    void Start(bool registered = true) {
        Kill();
        session = std::make_unique<testing::WalletSession>();
        engine::SimulatedAdNetworkSettings settings = testing::AdRig::Quick();
        settings.watchSeconds = 5.0;
        rig = std::make_unique<testing::AdRig>(settings);
        rig->network->holdUntilClosed = true;
        session->engine.Advance(1.0);
        if (registered) Register();
    }
    static void Register() {
        AdManager::RegisterPendingEffect(kFeature, [](const std::string& key) {
            ++done;
            keys.push_back(key);
        });
    }
    /// A request paying `gems` to the wallet and doing the feature's work, as
    /// an ad button builds it; each kept part only when asked for.
    static RewardAdData Request(int gems, bool keepWallet, bool keepEffect) {
        RewardAdData request;
        request.adCompletedAction = [gems] {
            if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue("Gem", gems, true);
            ++done;
        };
        if (keepWallet) request.walletRewards = {RewardData("Gem", gems)};
        if (keepEffect) request.pendingEffect = {kFeature, "lamp-3", {}};
        return request;
    }
    int Gems() { return session->wallet->GetRewardValue("Gem"); }
    static bool Kept() {
        return engine::Prefs::HasKey(PrefsKeys::PENDING_AD_REWARD) ||
               engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS);
    }

    std::shared_ptr<testing::WatchedStore> store = std::make_shared<testing::WatchedStore>();
    std::unique_ptr<testing::WalletSession> session;
    std::unique_ptr<testing::AdRig> rig;
    static inline int done = 0;
    static inline std::vector<std::string> keys;
};

TEST_F(AdManagerPendingRewardTest, AnEarnedRewardIsPaidOnceWhetherTheGameClosesTheAdOrEndsBeforeIt) {
    enum class End { KilledAfterEarned, ClosedAfterEarned, ClosedBeforeEarned };
    struct Case {
        const char* name;
        bool wallet, effect;  // what the request keeps while the ad stands
        End end;
        int gems, work;  // paid and done in all, over the ad's run and two starts after it
    } cases[] = {
        {"wallet, killed", true, false, End::KilledAfterEarned, 15, 0},
        {"effect, killed", false, true, End::KilledAfterEarned, 0, 1},
        {"both, killed", true, true, End::KilledAfterEarned, 15, 1},
        {"both, closed", true, true, End::ClosedAfterEarned, 15, 1},
        {"both, closed early", true, true, End::ClosedBeforeEarned, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store = std::make_shared<testing::WatchedStore>();
        engine::Prefs::Use(store);
        done = 0;
        keys.clear();
        Start();
        const int before = Gems();
        AdManager::ShowRewardedAd(Request(15, c.wallet, c.effect), "Lantern");
        ASSERT_TRUE(rig->network->Current().has_value());
        session->engine.Advance(c.end == End::ClosedBeforeEarned ? 2.0 : 5.2);
        EXPECT_EQ(Kept(), c.end != End::ClosedBeforeEarned);
        Register();  // the feature registering again meanwhile leaves the ad on screen to its close
        EXPECT_EQ(done, 0);
        if (c.end == End::KilledAfterEarned) {
            Kill();
        } else {
            rig->network->Close();
            session->engine.Advance(0.3);
            EXPECT_FALSE(Kept());  // the close did it, and dropped the copy with it
        }
        Start();
        session->engine.Advance(0.5);
        EXPECT_FALSE(Kept());
        Start();  // and only once
        session->engine.Advance(0.5);
        // The completion pays and does it all; a kept wallet part pays 15 and a kept effect does the work.
        const bool closedPaid = c.end == End::ClosedAfterEarned;
        EXPECT_EQ(Gems() - before, closedPaid ? 15 : c.gems);
        EXPECT_EQ(done, closedPaid ? 1 : c.work);
        if (c.work > 0 && !closedPaid) {
            EXPECT_EQ(keys, (std::vector<std::string>{"lamp-3"}));
        }
    }
}

TEST_F(AdManagerPendingRewardTest, AKeptEffectWaitsForItsFeatureThroughOtherAdsAndIsDoneWhenItRegisters) {
    Start();
    AdManager::ShowRewardedAd(Request(0, false, true), "Lantern");
    session->engine.Advance(5.2);
    Kill();
    // The next start: the feature is not there yet (its scene not opened); another ad is watched and closed.
    AdManager::DeregisterPendingEffect(kFeature);
    Start(false);
    session->engine.Advance(0.5);
    EXPECT_TRUE(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS));
    AdManager::ShowRewardedAd(Request(5, true, true), "Lantern");
    session->engine.Advance(5.2);
    rig->network->Close();
    session->engine.Advance(0.3);
    EXPECT_EQ(done, 1);                                                 // the second ad's own completion
    ASSERT_TRUE(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS));  // the first ad's work still waits
    Register();
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS));
    Register();
    EXPECT_EQ(done, 2);
}

TEST_F(AdManagerPendingRewardTest, ADamagedKeptRecordIsKeptAsideAndTheStartGoesOn) {
    engine::Prefs::SetString(PrefsKeys::PENDING_AD_EFFECTS, "[{\"feature\":");
    Start();
    session->engine.Advance(0.5);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(engine::Prefs::HasKey(std::string(PrefsKeys::PENDING_AD_EFFECTS) + ".damaged"));
}

}  // namespace
}  // namespace game
