#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

/// One product the platform's store sells, by the item name the game asks for.
struct StoreProduct {
    std::string itemName;
    std::string priceLabel;  // as the player sees it, currency sign included: "$1.99"
    double price = 0;        // the same in the currency's units
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreProduct, itemName, priceLabel, price)

/// A payment the store has taken. It stays unfinished until the game says it
/// has delivered it, and the store lists it again at every start until then.
struct StoreTransaction {
    std::string transactionId;
    std::string itemName;
    std::string payload;  // what the game handed to Buy, given back unchanged
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreTransaction, transactionId, itemName, payload)

enum class StorePurchaseOutcome {
    Purchased,  // paid: transaction holds the payment, unfinished
    Cancelled,  // the player said no; nothing was paid
    Failed,     // the store could not take the payment; message says why
};

struct StorePurchaseAnswer {
    StorePurchaseOutcome outcome = StorePurchaseOutcome::Failed;
    StoreTransaction transaction;  // Purchased only
    std::string message;           // Cancelled and Failed: the store's text
};

/// The confirmation the store puts in front of the player before it takes a
/// payment; the game's screen draws it while one is showing.
struct StoreSheet {
    std::string itemName;
    std::string priceLabel;
};

/// The platform's in-app store as the game sees it: prices by item name, a
/// purchase with a payload, the payments not yet delivered, and the finish
/// that says a payment was delivered. Answers come on the main thread, never
/// inside the call. Current() is the installed store (the harness installs a
/// SimulatedStore on the data folder); without one a SimulatedStore on the
/// data folder is made on first use.
class StoreService {
public:
    using Answer = std::function<void(const StorePurchaseAnswer&)>;

    virtual ~StoreService() = default;

    virtual std::optional<StoreProduct> Product(const std::string& itemName) const = 0;
    /// Asks the player to buy; onAnswer runs exactly once, on a later frame,
    /// unless the program stops first (a payment then waits as unfinished).
    virtual void Buy(const std::string& itemName, const std::string& payload, Answer onAnswer) = 0;
    /// Payments taken and not finished, oldest first.
    virtual std::vector<StoreTransaction> UnfinishedTransactions() const = 0;
    /// The game has delivered the payment: it is no longer listed.
    virtual void FinishTransaction(const std::string& transactionId) = 0;

    /// The confirmation waiting for the player, if any.
    virtual std::optional<StoreSheet> SheetShowing() const { return std::nullopt; }
    /// The player's answer to the sheet: buy or cancel.
    virtual void AnswerSheet(bool /*buy*/) {}

    static StoreService& Current();
    static void Use(std::shared_ptr<StoreService> store);
};

}  // namespace engine
