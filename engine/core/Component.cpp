/*
 * Unlists a component when it is freed and gives components readable class names from their
 * runtime type.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() {
    // Inside this destructor typeid would name only Component, so the removal goes by the number
    // and slot stored at listing.
    ComponentRegistry::Remove(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

std::string TypeNameOf(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
    // The demangled text comes from malloc; freeing null after a failure does nothing.
    std::free(demangled);
    return name;
}

std::string ShortTypeNameOf(const Component& component) {
    std::string full = TypeNameOf(component);
    std::size_t cut = full.rfind("::");
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace engine
