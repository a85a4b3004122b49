/*
 * Takes a purchase from the ask to the credited reward through two records kept in prefs: the
 * intents still open and the ids of payments already credited. Buy adds an intent and hands its id
 * to the store. The answer comes back through OnAnswer, while payments left over from an earlier
 * run come through DeliverUnfinished when the flow wakes. Both lead to Deliver, which checks the
 * delivered ids, lets Credit pay the wallet and call the owning feature, and then posts the finish
 * to the store. The order matters: the intent is saved before the store is asked, and the payment
 * is finished after the credit is saved.
 */
#include "game/MainGame/Shop/PurchaseFlow.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Weak.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/services/Secrets.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {
namespace {

// Reads the record afresh on each call, with an empty one as the fallback. Nothing is cached
// between calls, so a caller that changes the result has to pass it to SaveIntents or the change
// is lost.
PurchaseIntentsPlayerData LoadIntents() {
    return engine::json::ReadOr<PurchaseIntentsPlayerData>(
        engine::Prefs::GetString(PrefsKeys::PURCHASE_INTENTS), {}, PrefsKeys::PURCHASE_INTENTS);
}

void SaveIntents(const PurchaseIntentsPlayerData& intents) {
    engine::Prefs::SetString(PrefsKeys::PURCHASE_INTENTS, engine::json::Write(intents));
}

DeliveredPurchasesPlayerData LoadDelivered() {
    return engine::json::ReadOr<DeliveredPurchasesPlayerData>(
        engine::Prefs::GetString(PrefsKeys::DELIVERED_PURCHASES), {}, PrefsKeys::DELIVERED_PURCHASES);
}

void SaveDelivered(const DeliveredPurchasesPlayerData& delivered) {
    engine::Prefs::SetString(PrefsKeys::DELIVERED_PURCHASES, engine::json::Write(delivered));
}

// Changes just the caller's copy. An id that is not in the list erases nothing, which Credit
// relies on when it pays a purchase whose intent is gone.
void DropIntent(PurchaseIntentsPlayerData& intents, const std::string& intentId) {
    std::erase_if(intents.intents, [&](const PurchaseIntent& intent) { return intent.intentId == intentId; });
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The map is created on first use, so a feature can register before the flow itself has woken.
std::map<std::string, PurchaseFlow::FeatureDelivery>& PurchaseFlow::Features() {
    static std::map<std::string, FeatureDelivery> features;
    return features;
}

// A second registration under the same name replaces the first.
void PurchaseFlow::RegisterFeature(const std::string& feature, FeatureDelivery delivery) {
    Features()[feature] = std::move(delivery);
}

void PurchaseFlow::DeregisterFeature(const std::string& feature) {
    Features().erase(feature);
}

// Looks at the saved intents and not at pending_, because pending_ starts at 0 in a new run while
// a saved intent outlives a restart. Both feature and key must match, so the same feature can have
// one key waiting and another free to buy.
bool PurchaseFlow::IsUnanswered(const std::string& feature, const std::string& key) {
    const PurchaseIntentsPlayerData intents = LoadIntents();
    return std::any_of(intents.intents.begin(), intents.intents.end(), [&](const PurchaseIntent& intent) {
        return intent.feature == feature && intent.key == key;
    });
}

void PurchaseFlow::Awake() {
    Manager<PurchaseFlow>::Awake();
    // Just the instance that became the registered manager runs the pass; a duplicate would go
    // through the store's list a second time.
    if (IsRegisteredInstance()) DeliverUnfinished();
    OnLoadingDone();
}

// Asks the store service on every call, so the label follows whatever the store reports at that
// moment.
std::string PurchaseFlow::GetPriceLabel(std::string_view itemName) const {
    std::optional<engine::StoreProduct> product =
        engine::StoreService::Current().Product(std::string(itemName));
    return product ? product->priceLabel : "";
}

double PurchaseFlow::GetPrice(std::string_view itemName) const {
    std::optional<engine::StoreProduct> product =
        engine::StoreService::Current().Product(std::string(itemName));
    return product ? product->price : 0;
}

void PurchaseFlow::Buy(const PurchaseOrder& order, std::function<void()> onBought,
                       std::function<void(const std::string&)> onFailed) {
    // The random id is what ties the store's payment to this record: it travels as the payload,
    // and Credit looks the intent up by it.
    PurchaseIntent intent{"P" + engine::Secrets::RandomHex(8),
                          order.itemName,
                          order.rewards,
                          order.feature,
                          order.key,
                          order.updateCounters};
    // Rewards are fixed at the moment of asking. If the product table changes before the payment
    // is delivered, the player still gets what the saved intent lists.
    if (intent.rewards.empty())
        if (const StoreProductData* product = productsDataSO.Find(order.itemName))
            intent.rewards = product->rewards;
    {
        // The scope closes the batch before the store is asked, so no payment can be under way
        // without its intent having been written.
        engine::PrefsBatch batch;
        PurchaseIntentsPlayerData intents = LoadIntents();
        intents.intents.push_back(intent);
        SaveIntents(intents);
    }
    ++pending_;
    engine::Log::Info("purchase: asking the store for \"" + order.itemName + "\" (" + intent.intentId + ")");
    // The callback holds its own copy of the id and a weak handle to the flow, since the answer
    // can come after the flow is destroyed.
    engine::StoreService::Current().Buy(
        order.itemName, intent.intentId,
        [weak = engine::Weak<PurchaseFlow>(this), intentId = intent.intentId, onBought = std::move(onBought),
         onFailed = std::move(onFailed)](const engine::StorePurchaseAnswer& answer) {
            // Without the flow (the run restarted) a payment waits in the store for the next start.
            if (PurchaseFlow* flow = weak.Get()) flow->OnAnswer(intentId, answer, onBought, onFailed);
        });
}

void PurchaseFlow::OnAnswer(const std::string& intentId, const engine::StorePurchaseAnswer& answer,
                            const std::function<void()>& onBought,
                            const std::function<void(const std::string&)>& onFailed) {
    if (pending_ > 0) --pending_;
    if (answer.outcome == engine::StorePurchaseOutcome::Purchased) {
        // Delivery goes by the transaction's payload; intentId is needed just for the refused case
        // below.
        Deliver(answer.transaction);
        if (onBought) onBought();
        return;
    }
    engine::Log::Info("purchase: not bought (" + answer.message + ")");
    // No payment was taken: the intent delivers nothing.
    {
        engine::PrefsBatch batch;
        PurchaseIntentsPlayerData intents = LoadIntents();
        DropIntent(intents, intentId);
        SaveIntents(intents);
    }
    if (onFailed) onFailed(answer.message);
}

// Delivers first and tidies the intents second, because Credit needs an intent to know the
// rewards. Example: intents A and B are saved and the store lists one payment with payload A.
// Deliver credits A and drops it; B is named by no payment and is erased here, so IsUnanswered
// turns false for it.
void PurchaseFlow::DeliverUnfinished() {
    const std::vector<engine::StoreTransaction> unfinished =
        engine::StoreService::Current().UnfinishedTransactions();
    for (const engine::StoreTransaction& transaction : unfinished)
        Deliver(transaction);
    std::set<std::string> named;
    for (const engine::StoreTransaction& transaction : unfinished)
        named.insert(transaction.payload);
    engine::PrefsBatch batch;
    PurchaseIntentsPlayerData intents = LoadIntents();
    const std::size_t before = intents.intents.size();
    std::erase_if(intents.intents,
                  [&](const PurchaseIntent& intent) { return named.count(intent.intentId) == 0; });
    if (intents.intents.size() != before) SaveIntents(intents);
    // The delivered marks stay for good: a store that lists a payment again
    // (a finish it lost, a file it restored) must not credit it twice.
}

// BeginAction and EndAction must stay paired on each way out, so a new early return needs its own
// EndAction.
void PurchaseFlow::Deliver(const engine::StoreTransaction& transaction) {
    MainDataManager* saves = MainDataManager::Instance();
    if (saves != nullptr) saves->BeginAction();
    {
        engine::PrefsBatch batch;
        PurchaseIntentsPlayerData intents = LoadIntents();
        DeliveredPurchasesPlayerData delivered = LoadDelivered();
        // A payment already in the delivered list skips the wallet and the feature but still goes
        // on to be finished, which stops the store from listing it again.
        if (Contains(delivered.transactionIds, transaction.transactionId)) {
            engine::Log::Info("purchase: " + transaction.transactionId +
                              " was delivered before; finishing it");
        } else if (!Credit(transaction, intents, delivered)) {
            if (saves != nullptr) saves->EndAction();
            return;  // stays unfinished in the store, offered again at the next start
        }
    }
    // The wallet's write joins the same transaction (the frame's, or this action's).
    if (saves != nullptr) saves->EndAction();
    FinishAfterCommit(transaction.transactionId);
}

// Works on the records Deliver loaded and saves them itself when it succeeds; on false neither
// record has been changed.
bool PurchaseFlow::Credit(const engine::StoreTransaction& transaction, PurchaseIntentsPlayerData& intents,
                          DeliveredPurchasesPlayerData& delivered) {
    auto found =
        std::find_if(intents.intents.begin(), intents.intents.end(),
                     [&](const PurchaseIntent& intent) { return intent.intentId == transaction.payload; });
    PurchaseIntent intent;
    if (found != intents.intents.end()) {
        // A copy, because DropIntent below erases the element that found points to.
        intent = *found;
    } else {
        // The intent is gone (a wiped save): the product's own rewards, counted by nobody.
        intent.itemName = transaction.itemName;
        // The fallback intent has no feature and leaves updateCounters false, so the wallet is
        // credited but no purchase is counted.
        const StoreProductData* product = productsDataSO.Find(transaction.itemName);
        if (product == nullptr) {
            // Finishing it now would take the payment for nothing.
            engine::Log::Error("purchase: no record of what " + transaction.transactionId +
                               " was for and no product \"" + transaction.itemName + "\"; it stays pending");
            return false;
        }
        intent.rewards = product->rewards;
        engine::Log::Warning("purchase: no record of what " + transaction.transactionId +
                             " was for; crediting \"" + transaction.itemName + "\"'s own rewards");
    }
    if (DataManager* wallet = DataManager::Instance()) {
        wallet->AddRewardValue(intent.rewards, intent.updateCounters);
    } else {
        engine::Log::Error("purchase: no wallet to credit " + transaction.transactionId);
    }
    // A missing feature does not hold the delivery back: the rewards stand and just the count is
    // skipped, with a warning.
    if (!intent.feature.empty()) {
        auto feature = Features().find(intent.feature);
        if (feature != Features().end() && feature->second) {
            feature->second(intent);
        } else {
            engine::Log::Warning("purchase: no feature \"" + intent.feature + "\" to count " +
                                 transaction.transactionId);
        }
    }
    // The delivered mark and the intent's removal are saved together with the credit. If the mark
    // were saved apart from it, a stop in between could pay twice or not at all.
    delivered.transactionIds.push_back(transaction.transactionId);
    SaveDelivered(delivered);
    DropIntent(intents, transaction.payload);
    SaveIntents(intents);
    engine::Log::Info("purchase: delivered " + transaction.transactionId + " (\"" + transaction.itemName +
                      "\")");
    return true;
}

void PurchaseFlow::FinishAfterCommit(const std::string& transactionId) {
    // Posted work waits for the next frame, after this frame's save has committed:
    // finished only once the credit is on disk.
    engine::MainThread::Post(
        [transactionId] { engine::StoreService::Current().FinishTransaction(transactionId); });
}

}  // namespace game
