#pragma once
#include <functional>
#include <map>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

/// A preference store that lives in memory only: for unit tests, and what the
/// Prefs facade uses until a file-backed store is installed. Nothing survives it.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { values_.clear(); }
    void BeginBatch() override { ++batchDepth_; }
    void EndBatch() override;
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const PrefValue& value) override;
    std::vector<PrefEntry> Entries() const override;

    int BatchDepth() const { return batchDepth_; }  // open batches; for tests

private:
    std::map<std::string, PrefValue, std::less<>> values_;
    int batchDepth_ = 0;
};

}  // namespace engine
