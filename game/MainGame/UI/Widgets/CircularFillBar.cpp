/*
 * Passes the progress to the bound image, or does nothing without one.
 */
#include "game/MainGame/UI/Widgets/CircularFillBar.h"

namespace game {

void CircularFillBar::Fill(float amount) {
    if (engine::Image* image = fillImage.Get()) image->SetFillAmount(amount);
}

}  // namespace game
