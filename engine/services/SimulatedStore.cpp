/*
 * Plays the part of an in-app store: it sells the products of a content table, decides how
 * purchases end and keeps unfinished payments in a JSON file. Buy either queues the request for
 * the sheet, where AnswerSheet picks it up, or schedules Decide after the latency. Decide draws an
 * outcome, records a payment if there is one and passes the result to Reply. Decide and
 * FinishTransaction both change the list in memory and then write all of it to the file, which
 * LoadFile reads back at construction.
 */
#include "engine/services/SimulatedStore.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/services/Secrets.h"

namespace engine {
namespace {

// The file's shape: {"transactions":[...]}, the unfinished payments, oldest first.
struct StoreFile {
    std::vector<StoreTransaction> transactions;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreFile, transactions)

struct ProductTable {
    std::vector<StoreProduct> products;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProductTable, products)

}  // namespace

SimulatedStore::SimulatedStore() : SimulatedStore(DataFolder::Path() / kFileName, SimulatedStoreSettings{}) {}

SimulatedStore::SimulatedStore(std::filesystem::path file, SimulatedStoreSettings settings)
    : file_(std::move(file)), settings_(std::move(settings)) {
    LoadFile();
}

SimulatedStore::~SimulatedStore() = default;

SimulatedStoreSettings SimulatedStore::FromSettings(const json::Value& settings, bool interactive) {
    SimulatedStoreSettings knobs;
    knobs.sheet = interactive;
    if (!settings.is_object()) return knobs;
    auto found = settings.find("store");
    if (found == settings.end()) return knobs;
    if (!found->is_object()) throw std::runtime_error("settings: \"store\" must be an object");
    try {
        json::Value merged = *found;
        // The decoder fills a missing field with the struct's default, which is false for the
        // sheet, so the caller's choice has to be put in before decoding; a "sheet" given in the
        // section wins.
        if (!merged.contains("sheet")) merged["sheet"] = interactive;
        knobs = merged.get<SimulatedStoreSettings>();
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("settings: \"store\": ") + error.what());
    }
    // "failed" is matched as a prefix, so that "failed:no funds" passes along with plain "failed".
    for (const std::string& outcome : knobs.outcomes)
        if (outcome != "purchased" && outcome != "cancelled" && outcome.rfind("failed", 0) != 0)
            throw std::runtime_error("settings: \"store\".\"outcomes\": unknown outcome \"" + outcome + "\"");
    if (knobs.latencySeconds < 0)
        throw std::runtime_error("settings: \"store\".\"latencySeconds\" is negative");
    return knobs;
}

void SimulatedStore::LoadProducts() const {
    // Filled with an empty list first, so a missing table counts as loaded: later lookups find
    // nothing and do not repeat the warning.
    products_.emplace();
    ContentFolder folder = ContentFolder::Default();
    if (!folder.Exists(kProductsFile)) {
        Log::Warning(std::string("store: no product table '") + kProductsFile + "': nothing is for sale");
        return;
    }
    products_ = folder.Open(kProductsFile).Read<ProductTable>().products;
}

std::optional<StoreProduct> SimulatedStore::Product(const std::string& itemName) const {
    if (!products_) LoadProducts();
    for (const StoreProduct& product : *products_)
        if (product.itemName == itemName) return product;
    return std::nullopt;
}

namespace {

// Every complete object found inside the text's transactions array, whatever
// breaks around it: a file cut short or damaged in one entry still gives back
// the payments written whole before and after the damage.
std::vector<StoreTransaction> SalvageTransactions(std::string_view text) {
    std::vector<StoreTransaction> found;
    size_t list = text.find("\"transactions\"");
    if (list == std::string_view::npos) return found;
    list = text.find('[', list);
    if (list == std::string_view::npos) return found;
    // Depth counts the open braces within the array, and start marks the outermost one. If the
    // text holds one whole entry and a second cut off halfway, the first brings depth back to 0
    // and is read, while the second never closes and is dropped.
    int depth = 0;
    bool inString = false;
    size_t start = 0;
    for (size_t i = list + 1; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // An escaped character is skipped, so an escaped quote inside a payload does not end
            // the string and braces after it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{') {
            if (depth++ == 0) start = i;
        } else if (c == '}' && depth > 0) {
            if (--depth == 0) {
                json::Saved<StoreTransaction> entry =
                    json::ReadSaved<StoreTransaction>(text.substr(start, i - start + 1));
                // An entry without an id is left out, since FinishTransaction finds payments by
                // their id.
                if (entry.parsed && !entry.value.transactionId.empty())
                    found.push_back(std::move(entry.value));
            }
        } else if (c == ']' && depth == 0) {
            break;
        }
    }
    return found;
}

}  // namespace

void SimulatedStore::LoadFile() {
    std::optional<std::string> text = Files::ReadAll(file_);
    if (!text) return;  // no payment taken yet on this device
    json::Saved<StoreFile> saved = json::ReadSaved<StoreFile>(*text);
    if (!saved.Damaged()) {
        unfinished_ = std::move(saved.value.transactions);
        return;
    }
    // Kept aside, not overwritten: whoever looks into a lost payment finds it there.
    // Every payment still readable in it stays unfinished, so it is delivered.
    unfinished_ = SalvageTransactions(*text);
    std::filesystem::path kept = file_.string() + ".damaged";
    // Takes the first free name, so files kept earlier survive: ".damaged", then ".damaged.2",
    // then ".damaged.3".
    for (int n = 2; std::filesystem::exists(kept); ++n)
        kept = file_.string() + ".damaged." + std::to_string(n);
    std::error_code copyError;
    std::filesystem::copy_file(file_, kept, copyError);
    Log::Error("store: '" + file_.string() + "' cannot be read whole (" +
               json::detail::JoinProblems(saved.problems) + "); kept as '" + kept.filename().string() + "'" +
               (copyError ? " (failed: " + copyError.message() + ")" : "") + ", " +
               std::to_string(unfinished_.size()) + " unfinished payment(s) still listed");
    // The file is written anew only once its copy exists, as the rewrite replaces the damaged text
    // with just the salvaged payments.
    if (!copyError && !WriteFile()) Log::Error("store: '" + file_.string() + "' could not be written anew");
}

bool SimulatedStore::WriteFile() const {
    // A folder that cannot be made is not reported here; the write below then fails and its result
    // tells the caller.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    return Files::WriteAtomically(file_, json::Write(StoreFile{unfinished_}));
}

void SimulatedStore::Buy(const std::string& itemName, const std::string& payload, Answer onAnswer) {
    Request request{itemName, payload, std::move(onAnswer)};
    if (!Product(itemName)) {
        Log::Warning("store: no product named \"" + itemName + "\"");
        // The outcome stays at its default, Failed. The answer still goes through After, because
        // StoreService promises that it never comes inside the call.
        StorePurchaseAnswer answer;
        answer.message = kUnknownText;
        Answer reply = std::move(request.onAnswer);
        After(settings_.latencySeconds,
              [this, reply = std::move(reply), answer]() mutable { Reply(std::move(reply), answer); });
        return;
    }
    if (settings_.sheet) {
        // No timer runs while the request waits here; the latency starts when AnswerSheet takes it
        // from the queue.
        sheetQueue_.push_back(std::move(request));
        return;
    }
    After(settings_.latencySeconds,
          [this, request = std::move(request)]() mutable { Decide(std::move(request)); });
}

std::optional<StoreSheet> SimulatedStore::SheetShowing() const {
    if (sheetQueue_.empty()) return std::nullopt;
    const Request& front = sheetQueue_.front();
    std::optional<StoreProduct> product = Product(front.itemName);
    // The product was known when Buy queued the request, but SetProducts may have replaced the
    // table since; the label is then empty.
    return StoreSheet{front.itemName, product ? product->priceLabel : ""};
}

void SimulatedStore::AnswerSheet(bool buy) {
    if (sheetQueue_.empty()) return;
    Request request = std::move(sheetQueue_.front());
    sheetQueue_.pop_front();
    // A refusal on the sheet skips Decide, so it uses up no scripted outcome and dropAnswers does
    // not apply to it.
    if (!buy) {
        StorePurchaseAnswer answer;
        answer.outcome = StorePurchaseOutcome::Cancelled;
        answer.message = kCancelledText;
        Answer reply = std::move(request.onAnswer);
        After(settings_.latencySeconds,
              [this, reply = std::move(reply), answer]() mutable { Reply(std::move(reply), answer); });
        return;
    }
    After(settings_.latencySeconds,
          [this, request = std::move(request)]() mutable { Decide(std::move(request)); });
}

void SimulatedStore::ScriptNext(StorePurchaseOutcome outcome, std::string message) {
    script_.push_back({outcome, std::move(message)});
}

SimulatedStore::Scripted SimulatedStore::NextOutcome() {
    // Outcomes set through ScriptNext go first, then the settings' list, and once both are used up
    // the purchase succeeds. Entries are removed as they are used, so Settings() shows the ones
    // still to come.
    if (!script_.empty()) {
        Scripted next = script_.front();
        script_.pop_front();
        return next;
    }
    if (settings_.outcomes.empty()) return {StorePurchaseOutcome::Purchased, ""};
    std::string next = settings_.outcomes.front();
    settings_.outcomes.erase(settings_.outcomes.begin());
    if (next == "cancelled") return {StorePurchaseOutcome::Cancelled, ""};
    // "failed:no funds" has its colon at index 6, so the text from index 7, "no funds", becomes
    // the message. Plain "failed" and "failed:" give an empty message, which Decide replaces with
    // kFailedText.
    if (next.rfind("failed", 0) == 0)
        return {StorePurchaseOutcome::Failed, next.size() > 7 && next[6] == ':' ? next.substr(7) : ""};
    return {StorePurchaseOutcome::Purchased, ""};
}

void SimulatedStore::Decide(Request request) {
    Scripted outcome = NextOutcome();
    StorePurchaseAnswer answer;
    answer.outcome = outcome.outcome;
    if (outcome.outcome == StorePurchaseOutcome::Purchased) {
        StoreTransaction transaction{"T" + Secrets::RandomHex(8), request.itemName, request.payload};
        // The payment must join the list before the write, since WriteFile saves the whole list.
        // If the write fails it is taken off again, so memory does not list a payment that was
        // never stored.
        unfinished_.push_back(transaction);
        // The payment is on disk before anyone hears of it.
        if (!WriteFile()) {
            unfinished_.pop_back();
            answer.outcome = StorePurchaseOutcome::Failed;
            answer.message = kFailedText;
        } else {
            ++paymentsTaken_;
            answer.transaction = std::move(transaction);
            Log::Info("store: took the payment " + answer.transaction.transactionId + " for \"" +
                      request.itemName + "\"");
        }
    } else if (outcome.message.empty()) {
        answer.message = outcome.outcome == StorePurchaseOutcome::Cancelled ? kCancelledText : kFailedText;
    } else {
        answer.message = outcome.message;
    }
    // The drop comes after the payment is recorded, so a purchased item is still listed by
    // UnfinishedTransactions and can be delivered from there.
    if (settings_.dropAnswers) {
        Log::Info("store: the answer for \"" + request.itemName + "\" is dropped");
        return;
    }
    Reply(std::move(request.onAnswer), std::move(answer));
}

void SimulatedStore::Reply(Answer onAnswer, StorePurchaseAnswer answer) {
    if (onAnswer) onAnswer(answer);
}

void SimulatedStore::FinishTransaction(const std::string& transactionId) {
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const StoreTransaction& t) { return t.transactionId == transactionId; });
    if (it == unfinished_.end()) return;
    unfinished_.erase(it);
    // After a failed write the payment is gone from this run's list but still in the file, so the
    // next start lists it again unless another write succeeds before then.
    if (!WriteFile())
        Log::Warning("store: the finish of " + transactionId + " was not written; it is listed again");
}

void SimulatedStore::After(double seconds, std::function<void()> work) {
    timed_.After(seconds, std::move(work));
}

}  // namespace engine
