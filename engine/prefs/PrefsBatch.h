#pragma once
#include <memory>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

/// Makes the writes done while it lives share one transaction, so a save that
/// rewrites several keys costs one disk flush. Lives on the stack of one save
/// call; the writes are durable when the outermost batch of the store ends.
/// Keeps its store alive, so it ends on the store it began on even if another
/// store is installed meanwhile.
///
///     engine::PrefsBatch batch;  // on Prefs::Current()
///     engine::Prefs::SetString("CurrencyDataManager", wallet);
///     engine::Prefs::SetString("PlayerNotSyncData", rest);
class PrefsBatch final {
public:
    PrefsBatch();  // on the current store
    explicit PrefsBatch(std::shared_ptr<PreferenceStore> store);
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

private:
    std::shared_ptr<PreferenceStore> store_;
};

}  // namespace engine
