/*
 * Keeps the layer names in one list whose positions serve as both id and draw value. Add appends
 * at the top end, so existing ids hold until Reset. Drawing code goes through Resolve, which turns
 * a name into a usable id whatever it is given.
 */
#include "engine/world/SortingLayers.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::string> names{"Default"};
    // The transparent comparator lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> warned;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

int SortingLayers::Add(std::string_view name) {
    int id = NameToID(name);
    if (id >= 0) return id;
    State().names.emplace_back(name);
    // The new name is last, so its id is the size less one: the first layer added after "Default"
    // gets 1.
    return static_cast<int>(State().names.size()) - 1;
}

int SortingLayers::NameToID(std::string_view name) {
    const std::vector<std::string>& names = State().names;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int SortingLayers::Resolve(std::string_view name) {
    if (name.empty()) return kDefaultId;
    int id = NameToID(name);
    if (id >= 0) return id;
    Registry& state = State();
    if (state.warned.find(name) == state.warned.end()) {
        state.warned.emplace(name);
        Log::Warning("sorting layer '" + std::string(name) + "' is not registered; drawn on Default");
    }
    return kDefaultId;
}

// The reference points into the list, so copy the name if it must outlast a later Add or Reset.
const std::string& SortingLayers::IDToName(int id) {
    const std::vector<std::string>& names = State().names;
    if (id < 0 || id >= static_cast<int>(names.size())) return names[kDefaultId];
    return names[id];
}

int SortingLayers::GetLayerValueFromID(int id) {
    if (id < 0 || id >= static_cast<int>(State().names.size())) return 0;
    return id;
}

const std::vector<std::string>& SortingLayers::Names() {
    return State().names;
}

// The warned names are kept, so a name reported before a reset is not reported again.
void SortingLayers::Reset() {
    State().names.assign(1, "Default");
}

}  // namespace engine
