/*
 * Gives access to the one installed remote-configuration service and turns its enums into text.
 * Current and Use both go through the same InstalledService instantiation, which holds the shared
 * choice.
 */
#include "engine/services/RemoteConfigService.h"

#include "engine/services/InstalledService.h"
#include "engine/services/LocalRemoteConfigService.h"

namespace engine {

// Both template arguments must match those in Use; another pair would be a separate class with its
// own state.
RemoteConfigService& RemoteConfigService::Current() {
    return InstalledService<RemoteConfigService, LocalRemoteConfigService>::Current();
}

void RemoteConfigService::Use(std::shared_ptr<RemoteConfigService> service) {
    InstalledService<RemoteConfigService, LocalRemoteConfigService>::Use(std::move(service));
}

const char* RemoteConfigService::Name(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    // Reached just for a value outside the enum; without a default label, compilers can warn about
    // an unhandled enumerator.
    return "Pending";
}

const char* RemoteConfigService::Name(ServiceTaskResult result) {
    switch (result) {
        case ServiceTaskResult::Completed:
            return "completed";
        case ServiceTaskResult::Faulted:
            return "faulted";
        case ServiceTaskResult::Cancelled:
            return "cancelled";
    }
    return "completed";
}

}  // namespace engine
