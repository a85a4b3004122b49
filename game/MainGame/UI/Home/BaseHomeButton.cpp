#include "game/MainGame/UI/Home/BaseHomeButton.h"

#include "engine/core/GameObject.h"

namespace game {

void BaseHomeButton::SetActive(bool value) {
    gameObject().SetActive(value);
}

}  // namespace game
