/*
 * Holds the values in an ordered map, which is why Entries comes out sorted by key without a sort.
 * Batches are merely counted: a write takes effect at once inside or outside one, and ending a
 * batch undoes nothing.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include "engine/core/Log.h"

namespace engine {

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::EndBatch() {
    // An unmatched call stops here so that the depth cannot go below zero.
    if (batchDepth_ == 0) {
        Log::Error("prefs: EndBatch without BeginBatch");
        return;
    }
    --batchDepth_;
}

std::optional<PrefValue> MemoryPreferenceStore::Get(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemoryPreferenceStore::Set(std::string_view key, const PrefValue& value) {
    auto found = values_.find(key);
    if (found != values_.end()) {
        // Assigning the variant replaces the slot along with the value.
        found->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
}

std::vector<PrefEntry> MemoryPreferenceStore::Entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_)
        entries.push_back(PrefEntry{key, value});
    return entries;
}

}  // namespace engine
