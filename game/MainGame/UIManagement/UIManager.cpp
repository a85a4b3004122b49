/*
 * Reports a failed registry lookup under a readable class name, outside the UIManager template so
 * that its header needs no ABI include.
 */
#include "game/MainGame/UIManagement/UIManager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace game {

void LogMissingView(const std::string& registry, std::type_index view) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(view.name(), nullptr, nullptr, &status);
    // Falls back to the raw type name when demangling fails.
    std::string name = (status == 0 && demangled != nullptr) ? demangled : view.name();
    std::free(demangled);
    engine::Log::Error(registry + ": no view " + name + " in this registry");
}

}  // namespace game
