/*
 * Keeps one list of component pointers per concrete class, shared by the whole program. Add stores
 * a class number and a slot in the component, and Remove uses those two to take it out without a
 * search.
 */
#include "engine/core/ComponentRegistry.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Lists {
    std::unordered_map<std::type_index, int> kindOf;
    std::vector<std::vector<Component*>> members;  // by class number
};

Lists& TheLists() {
    // Never freed: components held by statics are freed after every local static.
    static Lists* lists = new Lists();
    return *lists;
}

}  // namespace

void ComponentRegistry::Add(Component& component) {
    if (component.kind_ != Component::kUnlisted) return;
    Lists& lists = TheLists();
    auto [at, added] =
        lists.kindOf.try_emplace(std::type_index(typeid(component)), static_cast<int>(lists.members.size()));
    // A new class took the old list count as its number, so a list is appended to keep numbers
    // equal to indexes.
    if (added) lists.members.emplace_back();
    std::vector<Component*>& members = lists.members[static_cast<std::size_t>(at->second)];
    component.kind_ = at->second;
    component.slot_ = members.size();
    members.push_back(&component);
}

void ComponentRegistry::Remove(Component& component) {
    if (component.kind_ == Component::kUnlisted) return;
    std::vector<Component*>& members = TheLists().members[static_cast<std::size_t>(component.kind_)];
    // The last one takes its slot: the lists keep no order.
    Component* last = members.back();
    // With A, B, C listed, removing A puts C in slot 0; removing C just writes it onto itself
    // before the pop.
    members[component.slot_] = last;
    last->slot_ = component.slot_;
    members.pop_back();
    component.kind_ = Component::kUnlisted;
}

int ComponentRegistry::KindCount() {
    return static_cast<int>(TheLists().members.size());
}

const std::vector<Component*>& ComponentRegistry::Members(int kind) {
    return TheLists().members[static_cast<std::size_t>(kind)];
}

}  // namespace engine
