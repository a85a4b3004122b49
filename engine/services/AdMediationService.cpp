/*
 * Forwards the program-wide ad service to InstalledService; all three methods must name the same
 * pair of template arguments, since another pair would be a different class.
 */
#include "engine/services/AdMediationService.h"

#include <utility>

#include "engine/services/InstalledService.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace engine {

AdMediationService& AdMediationService::Current() {
    return InstalledService<AdMediationService, SimulatedAdNetwork>::Current();
}

void AdMediationService::Use(std::shared_ptr<AdMediationService> service) {
    InstalledService<AdMediationService, SimulatedAdNetwork>::Use(std::move(service));
}

bool AdMediationService::IsInstalled() {
    return InstalledService<AdMediationService, SimulatedAdNetwork>::IsInstalled();
}

}  // namespace engine
