#pragma once
#include "engine/core/StaticResets.h"
#include "engine/core/Weak.h"

namespace game {

/// The static Instance of each of the asset layer's components: the last one
/// woken, with no duplicate check (the layer's callers all reach it this way).
/// Emptied when that component goes and by the engine's static resets.
template <class T>
class LayerInstance final {
public:
    static T* Get() { return Slot().Get(); }
    static void Set(T* component) { Slot() = component; }
    static void Clear(const T* component) {
        if (Slot().Is(component)) Slot().Reset();
    }

private:
    static engine::Weak<T>& Slot() {
        static engine::Weak<T> instance;
        static const bool reset = [] {
            engine::StaticResets::Register([] { instance.Reset(); });
            return true;
        }();
        (void)reset;
        return instance;
    }
};

}  // namespace game
