#pragma once
#include <stdexcept>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Weak.h"

namespace game {

/// Objects of a base class T filed by class, for lookups by class without a
/// scene search. Objects are filed under their own exact class; a lookup of
/// a class U answers every filed object that is a U (so a base class or an
/// interface finds its subclasses), except U = T itself, which is not filed.
/// Plain value, owned by whoever fills it.
template <class T>
class TypeCache final {
public:
    /// Files every object; throws std::invalid_argument on an empty entry.
    void GenerateLookUp(const std::vector<T*>& objects) {
        for (T* object : objects) {
            if (object == nullptr)
                throw std::invalid_argument(
                    "Null object detected,Make sure to verify views after making all scene edits");
        }
        for (T* object : objects)
            AddBehaviour(*object);
    }

    void AddBehaviour(T& object) {
        std::vector<engine::Weak<T>>& list = _behaviourLookup[std::type_index(typeid(object))];
        for (const engine::Weak<T>& filed : list) {
            if (filed.Is(&object)) return;
        }
        list.emplace_back(&object);
    }

    /// The first live object filed as a U, or none.
    template <class U>
    U* GetBehaviour() const {
        std::vector<U*> found = GetBehavioursFromContainer<U>();
        return found.empty() ? nullptr : found.front();
    }

    /// Every live object filed as a U, in filing order within each class.
    template <class U>
    std::vector<U*> GetBehavioursFromContainer() const {
        std::vector<U*> found;
        if (std::type_index(typeid(U)) == std::type_index(typeid(T))) return found;
        for (const auto& [type, list] : _behaviourLookup) {
            for (const engine::Weak<T>& filed : list) {
                if (U* object = dynamic_cast<U*>(filed.Get())) found.push_back(object);
            }
        }
        return found;
    }

    template <class U>
    bool NoObjectsPresentOfType() const {
        return GetBehavioursFromContainer<U>().empty();
    }

    /// Drops destroyed objects, as after a scene change.
    void CleanAllNullReferencesOnSceneChange() {
        for (auto& [type, list] : _behaviourLookup)
            std::erase_if(list, [](const engine::Weak<T>& filed) { return filed.Get() == nullptr; });
    }

    void CleanReferencesExplicitlyOf(const T& object) {
        for (auto& [type, list] : _behaviourLookup)
            std::erase_if(list, [&](const engine::Weak<T>& filed) { return filed.Is(&object); });
    }

private:
    std::unordered_map<std::type_index, std::vector<engine::Weak<T>>> _behaviourLookup;
};

}  // namespace game
