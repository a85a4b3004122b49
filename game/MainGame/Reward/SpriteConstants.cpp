/*
 * Maps a wallet id to its inline sprite tag by exact comparison; XP points and XP levels share one
 * icon, and other ids give empty text.
 */
#include "game/MainGame/Reward/SpriteConstants.h"

#include "game/MainGame/Reward/CurrencyConstants.h"

namespace game {

std::string SpriteConstants::GetSpriteTag(std::string_view id) {
    if (id == CurrencyConstants::COIN) return CoinIcon;
    if (id == CurrencyConstants::ENERGY) return EnergyIcon;
    if (id == CurrencyConstants::GEM) return GemIcon;
    if (id == CurrencyConstants::NOTE) return NoteIcon;
    if (id == CurrencyConstants::XP_POINT || id == CurrencyConstants::XP_LEVEL) return XpIcon;
    return {};
}

}  // namespace game
