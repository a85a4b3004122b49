#pragma once
#include <string>
#include <string_view>

namespace game {

/// Inline sprite markup of the rich-text renderer for amounts shown in text.
struct SpriteConstants final {
    static constexpr const char* CoinIcon = "<sprite=0>";
    static constexpr const char* EnergyIcon = "<sprite=1>";
    static constexpr const char* GemIcon = "<sprite=2>";
    static constexpr const char* NoteIcon = "<sprite=3>";
    static constexpr const char* XpIcon = "<sprite=4>";
    /// The sprite set these tags index (content/Sprites/Sets/0.json): give it to a Text that shows them.
    static constexpr int kCurrencySet = 0;

    /// The markup of a wallet id; the empty text for an id without an icon.
    static std::string GetSpriteTag(std::string_view id);
};

}  // namespace game
