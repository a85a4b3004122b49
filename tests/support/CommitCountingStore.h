#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace testing_support {

/// A preference store in front of another that counts what reaches the disk:
/// a commit is the end of an outermost batch that wrote something, or a write
/// made outside any batch (the store commits it alone). Bytes are the keys and
/// values written. onCommit runs after each commit, with the inner store
/// holding exactly what a kill at that moment would leave behind.
///
/// Install it over the current store with Prefs::Use between frames, never
/// inside a batch.
class CommitCountingStore final : public engine::PreferenceStore {
public:
    explicit CommitCountingStore(std::shared_ptr<engine::PreferenceStore> inner);

    int Commits() const { return commits_; }
    std::size_t BytesWritten() const { return bytes_; }
    void ResetCounts();

    std::function<void(const engine::PreferenceStore& committed)> onCommit;

    bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void BeginBatch() override;
    void EndBatch() override;
    std::optional<engine::PrefValue> Get(std::string_view key) const override { return inner_->Get(key); }
    void Set(std::string_view key, const engine::PrefValue& value) override;
    std::vector<engine::PrefEntry> Entries() const override { return inner_->Entries(); }

private:
    void Wrote(std::size_t bytes);
    void Committed();

    std::shared_ptr<engine::PreferenceStore> inner_;
    int depth_ = 0;
    bool batchWrote_ = false;
    int commits_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace testing_support
