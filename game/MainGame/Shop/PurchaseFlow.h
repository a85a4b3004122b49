#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/StoreService.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/PurchaseIntent.h"
#include "game/MainGame/Shop/StoreProductsDataSO.h"

namespace game {

/// What a caller asks the store for: the item and what it delivers, with the
/// feature that counts the purchase. Rewards left empty are the product
/// table's.
struct PurchaseOrder {
    std::string itemName;
    std::vector<RewardData> rewards;
    std::string feature;
    std::string key;
    bool updateCounters = false;
};

/// The game's road to the store, and the one place that credits what the
/// player paid for. A purchase saves its intent, asks the store with the
/// intent's id as payload, and on the store's "purchased" credits the
/// rewards, applies the owning feature's counter and records the payment as
/// delivered, all in one store transaction; only then is the payment finished
/// with the store. Payments the store still lists at start (the game stopped
/// between the payment and the credit) are delivered the same way, once.
/// Delivery never depends on the view that asked: its callbacks only show.
/// One manager in the start-up scene, after the wallet has loaded; for the run.
class PurchaseFlow final : public Manager<PurchaseFlow> {
public:
    /// A feature's count of a delivered purchase (an offer's purchases, a
    /// pack's bought flag), run inside the delivery's transaction.
    using FeatureDelivery = std::function<void(const PurchaseIntent&)>;

    static constexpr const char* kUnknownItemText = "This item is not for sale";

    StoreProductsDataSO productsDataSO;  // set by the scene builder

    /// Features register their count when they wake: the start-up pass may
    /// deliver before their own start. One per feature name.
    static void RegisterFeature(const std::string& feature, FeatureDelivery delivery);
    static void DeregisterFeature(const std::string& feature);

    /// The store's price label for the item; empty when the store does not sell it.
    std::string GetPriceLabel(std::string_view itemName) const;
    double GetPrice(std::string_view itemName) const;  // 0 when not sold

    /// Buys through the store. Exactly one of the callbacks runs, on a later
    /// frame: onBought after the credit (show only), onFailed with the store's
    /// text for a cancel or a failure (nothing credited, no intent kept).
    /// Either may be empty; neither runs when the run ends first.
    void Buy(const PurchaseOrder& order, std::function<void()> onBought,
             std::function<void(const std::string&)> onFailed);

    /// The start-up pass: every payment the store lists unfinished is
    /// delivered (or only finished when it was delivered before); intents no
    /// payment names are dropped. Runs when the flow wakes.
    void DeliverUnfinished();

    int PendingCount() const { return pending_; }  // purchases asked and not answered

    /// True while a purchase asked for that feature and key has had no answer:
    /// from the ask until its delivery or its failure, and across a restart
    /// until the start-up pass has looked at the store's unfinished payments.
    static bool IsUnanswered(const std::string& feature, const std::string& key);

protected:
    void Awake() override;

private:
    void OnAnswer(const std::string& intentId, const engine::StorePurchaseAnswer& answer,
                  const std::function<void()>& onBought,
                  const std::function<void(const std::string&)>& onFailed);
    /// Credits the payment unless it was credited before; finishes it after the commit.
    void Deliver(const engine::StoreTransaction& transaction);
    /// False, with nothing credited, when neither the intent nor the product says what it buys.
    bool Credit(const engine::StoreTransaction& transaction, PurchaseIntentsPlayerData& intents,
                DeliveredPurchasesPlayerData& delivered);
    static void FinishAfterCommit(const std::string& transactionId);
    static std::map<std::string, FeatureDelivery>& Features();

    int pending_ = 0;
};

}  // namespace game
