/*
 * Forwards each mutation to the inner store first, then passes its size to Wrote, which either
 * marks the open batch or counts a commit at once; a marked batch is counted when its outermost
 * level ends.
 */
#include "tests/support/CommitCountingStore.h"

#include <string>
#include <variant>

namespace testing_support {

CommitCountingStore::CommitCountingStore(std::shared_ptr<engine::PreferenceStore> inner)
    : inner_(std::move(inner)) {}

void CommitCountingStore::ResetCounts() {
    commits_ = 0;
    bytes_ = 0;
}

void CommitCountingStore::DeleteKey(std::string_view key) {
    inner_->DeleteKey(key);
    Wrote(key.size());
}

void CommitCountingStore::DeleteAll() {
    inner_->DeleteAll();
    Wrote(0);
}

void CommitCountingStore::BeginBatch() {
    if (depth_++ == 0) batchWrote_ = false;
    inner_->BeginBatch();
}

void CommitCountingStore::EndBatch() {
    inner_->EndBatch();
    // An unmatched EndBatch leaves the depth at zero and counts nothing. With two nested batches,
    // the first EndBatch returns here at depth 1 and the second goes on.
    if (depth_ == 0 || --depth_ > 0) return;
    if (batchWrote_) Committed();
}

void CommitCountingStore::Set(std::string_view key, const engine::PrefValue& value) {
    inner_->Set(key, value);
    // Any value that isn't a string counts as an int32_t.
    std::size_t size = sizeof(std::int32_t);
    if (const std::string* text = std::get_if<std::string>(&value)) size = text->size();
    Wrote(key.size() + size);
}

void CommitCountingStore::Wrote(std::size_t bytes) {
    bytes_ += bytes;
    if (depth_ > 0) {
        batchWrote_ = true;
        return;
    }
    Committed();
}

void CommitCountingStore::Committed() {
    ++commits_;
    if (onCommit) onCommit(*inner_);
}

}  // namespace testing_support
