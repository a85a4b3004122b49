/*
 * Moves a counter above or below popups through the sorting order of its own canvas and plays its
 * wobble state; without a canvas, setting the order does nothing and reading it gives 0.
 */
#include "game/MainGame/UI/TopBar/TopBarElement.h"

namespace game {

void TopBarElement::Init() {
    if (engine::Canvas* own = canvas.Get()) defaultSortingOrder = own->sortingOrder;
}

void TopBarElement::PlayWobbleAnimation() {
    engine::Animator* playing = animator.Get();
    if (playing != nullptr && playing->HasState(wobbleAnimationID)) playing->Play(wobbleAnimationID);
}

void TopBarElement::SetSorting(int order) {
    if (engine::Canvas* own = canvas.Get()) own->sortingOrder = order;
}

int TopBarElement::SortingOrder() const {
    const engine::Canvas* own = canvas.Get();
    return own == nullptr ? 0 : own->sortingOrder;
}

}  // namespace game
