#pragma once
#include <vector>

#include "engine/core/Weak.h"

namespace engine {

/// The live list of one kind of behaviour that registers itself while enabled
/// (Add in OnEnable, Remove in OnDisable), so that per-frame code finds them
/// without walking the object tree. One static instance per kind; entries
/// whose behaviour was destroyed drop out on the next read.
template <class T>
class EnabledRegistry final {
public:
    void Add(T& item) { items_.emplace_back(&item); }
    void Remove(const T& item) {
        std::erase_if(items_, [&](const Weak<T>& weak) { return weak.Get() == nullptr || weak.Is(&item); });
    }
    /// Those active and enabled now, in the order they were enabled.
    std::vector<T*> ActiveAndEnabled() {
        std::erase_if(items_, [](const Weak<T>& weak) { return weak.Get() == nullptr; });
        std::vector<T*> items;
        items.reserve(items_.size());
        for (const Weak<T>& weak : items_) {
            if (weak.Get()->isActiveAndEnabled()) items.push_back(weak.Get());
        }
        return items;
    }

private:
    std::vector<Weak<T>> items_;
};

}  // namespace engine
