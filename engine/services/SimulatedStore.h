#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/services/StoreService.h"
#include "engine/services/TimedWork.h"

namespace engine {

/// The knobs of the simulated store: the "store" section of the settings file.
struct SimulatedStoreSettings {
    double latencySeconds =
        0.3;  // from the purchase (or the sheet's answer) to the store's answer, real time
    /// How the next purchases end, one entry each, then "purchased":
    /// "purchased", "cancelled", "failed" or "failed:<the store's text>".
    std::vector<std::string> outcomes;
    bool sheet = false;        // ask the player on the purchase sheet; the window's default
    bool dropAnswers = false;  // take the payments but never answer, as if the game stopped first
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SimulatedStoreSettings, latencySeconds, outcomes, sheet,
                                                dropAnswers)

/// The desktop's stand-in for a phone's in-app store. Products come from the
/// content's "Shop/StoreProducts" table (item name, price label, price; other
/// fields are the game's). Like a platform store it keeps its payments itself,
/// in a file of the data folder and never in the preference store: a payment
/// is written there durably before the store answers, so neither a crash of the
/// game nor a wipe of its saved game loses it, and it is listed as unfinished
/// until the game finishes it. Answers come after the latency; with the sheet
/// on, the player answers first. Time is the frames' unscaled time.
class SimulatedStore final : public StoreService {
public:
    static constexpr const char* kFileName = "store-transactions.json";
    static constexpr const char* kProductsFile = "Shop/StoreProducts";
    static constexpr const char* kCancelledText = "The purchase was cancelled";
    static constexpr const char* kFailedText = "The store could not take the payment";
    static constexpr const char* kUnknownText = "This item is not for sale";

    SimulatedStore();  // on the data folder's file, default knobs
    SimulatedStore(std::filesystem::path file, SimulatedStoreSettings settings);
    ~SimulatedStore() override;

    /// The "store" section of a settings file; interactive (the window) turns
    /// the sheet on unless the section says otherwise. Throws
    /// std::runtime_error naming the field for a section of the wrong shape.
    static SimulatedStoreSettings FromSettings(const json::Value& settings, bool interactive);

    std::optional<StoreProduct> Product(const std::string& itemName) const override;
    void Buy(const std::string& itemName, const std::string& payload, Answer onAnswer) override;
    std::vector<StoreTransaction> UnfinishedTransactions() const override { return unfinished_; }
    void FinishTransaction(const std::string& transactionId) override;
    std::optional<StoreSheet> SheetShowing() const override;
    void AnswerSheet(bool buy) override;

    /// Makes the next purchase end so, whatever the settings' list says.
    void ScriptNext(StorePurchaseOutcome outcome, std::string message = "");
    SimulatedStoreSettings& Settings() { return settings_; }
    /// Replaces the product table (tests; the content's is read on first use otherwise).
    void SetProducts(std::vector<StoreProduct> products) { products_ = std::move(products); }
    int PaymentsTaken() const { return paymentsTaken_; }  // since this store was made

private:
    struct Request {
        std::string itemName;
        std::string payload;
        Answer onAnswer;
    };
    struct Scripted {
        StorePurchaseOutcome outcome;
        std::string message;
    };
    void LoadProducts() const;
    void LoadFile();
    bool WriteFile() const;
    Scripted NextOutcome();
    void Decide(Request request);
    void Reply(Answer onAnswer, StorePurchaseAnswer answer);
    void After(double seconds, std::function<void()> work);

    std::filesystem::path file_;
    SimulatedStoreSettings settings_;
    mutable std::optional<std::vector<StoreProduct>> products_;  // read on first use
    std::vector<StoreTransaction> unfinished_;
    std::deque<Scripted> script_;
    std::deque<Request> sheetQueue_;  // waiting for the player, the front one on the sheet
    int paymentsTaken_ = 0;
    TimedWork timed_;  // the pending answers; they die with the store
};

}  // namespace engine
