#pragma once

namespace game {

/// What the game flow asks of an open board: to tear itself down at once.
/// Implemented by the board root; kept by GameManager as a Weak handle.
class IBoardManager {
public:
    virtual ~IBoardManager() = default;
    virtual void SelfDestroy() = 0;
};

}  // namespace game
