#pragma once
#include <memory>

#include "engine/core/StaticResets.h"

namespace engine {

/// The one installed implementation of a service interface: what a test put
/// in, else a Local made on first use. A restart (and every test's end)
/// drops it, so the next run starts from a new local one.
template <class Interface, class Local>
class InstalledService final {
public:
    static Interface& Current() {
        std::shared_ptr<Interface>& service = Slot();
        if (!service) service = std::make_shared<Local>();
        return *service;
    }
    static void Use(std::shared_ptr<Interface> service) { Slot() = std::move(service); }
    /// True once one is in place, put in or made on first use.
    static bool IsInstalled() { return Slot() != nullptr; }

private:
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> service;
        static const bool registered = [] {
            StaticResets::Register([] { service.reset(); });
            return true;
        }();
        (void)registered;
        return service;
    }
};

}  // namespace engine
