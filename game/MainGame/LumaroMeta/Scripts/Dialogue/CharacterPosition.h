#pragma once

namespace game {

/// The side a chat line's speaker stands on.
enum class CharacterPosition : int { None = -1, Left = 0, Right = 1 };

}  // namespace game
