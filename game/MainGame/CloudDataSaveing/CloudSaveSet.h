#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/BackendRecords.h"

namespace game {

/// The records the cloud save copies, in packing order, each under its own
/// preference key: the two data managers' synced texts, the feature records
/// of the global saving manager and the three text records. Knows what a
/// readable copy of each looks like, so a server copy is checked whole
/// before any of it replaces the local progress. Stateless.
class CloudSaveSet final {
public:
    using ServerData = std::map<std::string, engine::UserDataRecord>;
    using Check = std::string (*)(std::string_view text);  // why the text does not read; "" when it does

    struct Row {
        std::string key;
        Check check;       // nullptr: an opaque text, taken as it is
        bool dataManager;  // a data manager's synced part, kept locally when the server lacks it
    };

    static const std::vector<Row>& Rows();

    /// An empty text or "null": a record that was never saved.
    static bool IsNothing(std::string_view text) { return text.empty() || text == "null"; }

    /// Every row's stored text in packing order, leaving out records never
    /// saved and local records that do not read (logged: damage stays home).
    static std::vector<std::pair<std::string, std::string>> LocalTexts();

    /// Why the server copy cannot replace the local progress; "" when every
    /// record it holds reads and it holds a wallet.
    static std::string ProblemWith(const ServerData& server);

    /// Writes the server copy over the local records: a data manager's text
    /// where the server has one, every other row set or removed. The caller
    /// opens the transaction.
    static void WriteLocal(const ServerData& server);

    /// The amount of one currency in a wallet text, or "-" when it cannot be read.
    static std::string WalletAmount(std::string_view walletText, const std::string& currency);
};

}  // namespace game
