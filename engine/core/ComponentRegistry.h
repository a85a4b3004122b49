#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Every component on an object, listed by its class from the moment it is
/// added until it is freed, so that per-frame code finds the components of a
/// type without walking the object tree (World::FindObjectsOfType), and the
/// place of a base class inside a component is looked up by the number of its
/// class instead of a hash of its type. Program-wide, main thread only; never
/// torn down, so a component freed at exit still finds it.
class ComponentRegistry final {
public:
    /// Lists the component under its class (a component not listed yet).
    static void Add(Component& component);
    /// Takes it off its list; nothing when it is not listed.
    static void Remove(Component& component);

    /// The classes seen so far, numbered in the order first seen.
    static int KindCount();
    /// The listed components of one class, in no particular order.
    static const std::vector<Component*>& Members(int kind);

    /// Calls visit(component, asT) for each listed component that is a T, by
    /// its class or any base; each class is asked once whether it is a T.
    template <class T, class Visit>
    static void ForEachOf(Visit&& visit);
};

namespace detail {

constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
constexpr std::ptrdiff_t kNotAsked = PTRDIFF_MAX;

/// Where a T sits inside a component of each class, by class number; kNotA
/// when the class is no T, kNotAsked until one of its components was cast.
/// No class here inherits virtually, so the place is the same for every
/// component of one class.
template <class T>
std::vector<std::ptrdiff_t>& OffsetsByKind() {
    thread_local std::vector<std::ptrdiff_t> offsets;
    return offsets;
}

template <class T>
std::ptrdiff_t OffsetOf(Component* component) {
    T* cast = dynamic_cast<T*>(component);
    return cast == nullptr ? kNotA
                           : reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component);
}

/// The offset of T inside a listed component of class `kind`.
template <class T>
std::ptrdiff_t KindOffset(Component* component, int kind) {
    std::vector<std::ptrdiff_t>& offsets = OffsetsByKind<T>();
    if (static_cast<std::size_t>(kind) >= offsets.size())
        offsets.resize(static_cast<std::size_t>(kind) + 1, kNotAsked);
    std::ptrdiff_t& offset = offsets[static_cast<std::size_t>(kind)];
    if (offset == kNotAsked) offset = OffsetOf<T>(component);
    return offset;
}

template <class T>
T* AtOffset(Component* component, std::ptrdiff_t offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

}  // namespace detail

template <class T, class Visit>
void ComponentRegistry::ForEachOf(Visit&& visit) {
    const int kinds = KindCount();
    for (int kind = 0; kind < kinds; ++kind) {
        const std::vector<Component*>& members = Members(kind);
        if (members.empty()) continue;
        std::ptrdiff_t offset = detail::KindOffset<T>(members.front(), kind);
        if (offset == detail::kNotA) continue;
        // By index: a visit may add components, which may grow this list.
        for (std::size_t i = 0; i < Members(kind).size(); ++i) {
            Component* component = Members(kind)[i];
            visit(*component, detail::AtOffset<T>(component, offset));
        }
    }
}

}  // namespace engine
