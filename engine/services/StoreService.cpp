/*
 * Forwards both static calls to InstalledService, whose type arguments name SimulatedStore as the
 * store to fall back on.
 */
#include "engine/services/StoreService.h"

#include "engine/services/InstalledService.h"
#include "engine/services/SimulatedStore.h"

namespace engine {

StoreService& StoreService::Current() {
    return InstalledService<StoreService, SimulatedStore>::Current();
}

void StoreService::Use(std::shared_ptr<StoreService> store) {
    InstalledService<StoreService, SimulatedStore>::Use(std::move(store));
}

}  // namespace engine
