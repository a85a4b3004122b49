/*
 * Ties a batch to a scope: the constructor begins it and the destructor ends it, on a store that
 * must not be null.
 */
#include "engine/prefs/PrefsBatch.h"

#include "engine/prefs/Prefs.h"

namespace engine {

PrefsBatch::PrefsBatch() : PrefsBatch(Prefs::Current()) {}

PrefsBatch::PrefsBatch(std::shared_ptr<PreferenceStore> store) : store_(std::move(store)) {
    store_->BeginBatch();
}

PrefsBatch::~PrefsBatch() {
    store_->EndBatch();
}

}  // namespace engine
