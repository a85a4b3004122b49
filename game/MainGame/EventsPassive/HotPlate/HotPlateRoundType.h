#pragma once
#include <string_view>

namespace game {

/// What kind of round a Hot Plate round is. Normal rounds can hide the fish;
/// Safe rounds show it but never under the player's pick; Jackpot rounds
/// deal golden plates with no fish; the Final round is the one golden plate
/// of the grand prize. Written as its number.
enum class HotPlateRoundType { Normal = 0, Jackpot = 1, Safe = 2, Final = 3 };

/// The round tables' text names: "normal", "Lucky", "Safe", "Final"; any other text is Normal.
inline HotPlateRoundType HotPlateRoundTypeFromText(std::string_view text) {
    if (text == "Lucky") return HotPlateRoundType::Jackpot;
    if (text == "Safe") return HotPlateRoundType::Safe;
    if (text == "Final") return HotPlateRoundType::Final;
    return HotPlateRoundType::Normal;
}

}  // namespace game
