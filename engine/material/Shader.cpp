#include "engine/material/Shader.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Never cleared, not even on a restart: ids kept in static fields of game
// classes must keep meaning the same name.
struct PropertyIds {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& ids = Ids();
    std::string key(name);
    auto it = ids.byName.find(key);
    if (it != ids.byName.end()) return it->second;
    int id = static_cast<int>(ids.names.size()) + 1;  // 0 stays free: an unset id in a record
    ids.names.push_back(key);
    ids.byName.emplace(std::move(key), id);
    return id;
}

std::string Shader::PropertyName(int id) {
    const PropertyIds& ids = Ids();
    if (id < 1 || id > static_cast<int>(ids.names.size())) return {};
    return ids.names[id - 1];
}

}  // namespace engine
