#pragma once

namespace game {

/// The parts story addresses are made of: a prefix and the scenario number,
/// and for two of them a suffix after the number ("char7_animations_data").
/// `char` is a C++ keyword, so that prefix is spelt `char_`.
struct SCENARIO_ASSET_PREFIX {
    static constexpr const char* scenario = "scenario";
    static constexpr const char* char_ = "char";
    static constexpr const char* room = "room";
    static constexpr const char* dialogue = "dialogue";
    static constexpr const char* animations_data = "_animations_data";
    static constexpr const char* common_data = "_common_data";
};

}  // namespace game
