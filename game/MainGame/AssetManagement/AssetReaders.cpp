/*
 * Keeps one reader per asset type in a single map; setting a type again replaces its reader, and
 * removing an unregistered type does nothing.
 */
#include "game/MainGame/AssetManagement/AssetReaders.h"

#include <map>

namespace game {
namespace {

std::map<std::type_index, AssetReader>& Readers() {
    static std::map<std::type_index, AssetReader> readers;
    return readers;
}

}  // namespace

void AssetReaders::Set(std::type_index type, AssetReader reader) {
    Readers()[type] = std::move(reader);
}

AssetReader AssetReaders::Get(std::type_index type) {
    auto found = Readers().find(type);
    // Returns a copy, so a reader already handed out still works after Remove.
    return found == Readers().end() ? AssetReader() : found->second;
}

void AssetReaders::Remove(std::type_index type) {
    Readers().erase(type);
}

}  // namespace game
