#pragma once
#include <cstdint>
#include <string_view>

namespace game {

/// Where PersistantVariable reports each value it writes: the live
/// GlobalDataSavingManager's mirror of the values saved since start. Without
/// a live manager the report is dropped (the value is saved all the same).
class LocalPrefsMirror final {
public:
    static void AddInt(std::string_view key, std::int32_t value);
    static void AddFloat(std::string_view key, float value);
    static void AddString(std::string_view key, std::string_view value);
};

}  // namespace game
