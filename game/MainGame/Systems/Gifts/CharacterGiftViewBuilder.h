#pragma once
#include "engine/core/GameObject.h"

namespace game {

class CharacterGiftView;

/// Makes the gift box on the board's canvas: a holder that stays active with
/// the CharacterGiftView, and the box part it shows and hides. Called by the
/// board's builder; the board's view registry takes the view.
///
/// Objects (stable paths for scripts), under CoreGameplay/Canvas:
///   CharacterGiftView/Box          the button; hidden while no gift waits
///   CharacterGiftView/Box/Card_<i> stack cards, Card_0 on top, each with a Picture
///   CharacterGiftView/Box/Gift     the wrapped gift under the stack
///   CharacterGiftView/Box/Badge/Count the number of waiting gifts
class CharacterGiftViewBuilder final {
public:
    static constexpr int kCards = 3;

    static CharacterGiftView& Attach(engine::GameObject& canvas);
};

}  // namespace game
