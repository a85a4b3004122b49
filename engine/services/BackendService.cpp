/*
 * Keeps the installed backend in one function-local static, which starts empty, so Current()
 * answers null until Use() fills it.
 */
#include "engine/services/BackendService.h"

namespace engine {
namespace {

std::shared_ptr<BackendService>& Slot() {
    static std::shared_ptr<BackendService> service;
    return service;
}

}  // namespace

std::shared_ptr<BackendService> BackendService::Current() {
    return Slot();
}

void BackendService::Use(std::shared_ptr<BackendService> service) {
    Slot() = std::move(service);
}

}  // namespace engine
