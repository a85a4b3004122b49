#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"

namespace game {

/// Base of every singleton manager; T is the manager class itself
/// (`class LanternManager final : public Manager<LanternManager>`).
/// The first copy of T that wakes becomes `Instance()`; a later copy destroys
/// its whole object at the end of the frame. When the object carries a
/// ManagerInstanceLoader, the manager reports the start and the end of its
/// start-up work to it. A subclass that overrides Awake calls this Awake
/// first; the rest of its own wake work still runs on a doomed copy, so work
/// with side effects should check IsRegisteredInstance() first.
template <class T>
class Manager : public engine::Behaviour {
public:
    /// The registered live copy, or none: before it wakes, once it is
    /// destroyed, after a restart. Check it at every use, never keep it.
    static T* Instance() { return instance_.Get(); }

    /// True without a loader, or once the loader reads loaded.
    bool IsLoaded() const {
        ManagerInstanceLoader* loader = managerInstanceLoader.Get();
        return loader == nullptr || loader->loaded;
    }
    void OnLoadingStart() {
        if (ManagerInstanceLoader* loader = managerInstanceLoader.Get()) loader->OnLoadingStart();
    }
    /// Called once this manager's start-up work is done; harmless twice.
    void OnLoadingDone() {
        if (ManagerInstanceLoader* loader = managerInstanceLoader.Get()) loader->OnLoadingDone();
    }

    bool IsRegisteredInstance() const { return instance_.Is(static_cast<const T*>(this)); }

protected:
    void Awake() override {
        RegisterResetOnce();
        managerInstanceLoader = GetComponent<ManagerInstanceLoader>();
        OnLoadingStart();
        if (instance_.Get() != nullptr) {
            engine::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

    void OnDestroy() override {
        // Another copy may be the registered one: leave it in service.
        if (IsRegisteredInstance()) instance_.Reset();
    }

    engine::Weak<ManagerInstanceLoader> managerInstanceLoader;  // on the same object, or none

private:
    static void RegisterResetOnce() {
        static const bool registered = [] {
            engine::StaticResets::Register([] { instance_.Reset(); });
            return true;
        }();
        (void)registered;
    }

    static inline engine::Weak<T> instance_;
};

}  // namespace game
