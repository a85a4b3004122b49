#include "game/MainGame/Gameplay/Bubble/BubbleGenerator.h"

namespace game {

void BubbleGenerator::TryGenerateBubble(const std::string&, Cell*) {}

}  // namespace game
