/*
 * Puts the dog's figure under a parent and adds a player bound to the figure's own skeleton, with
 * the in and happy moods both naming idle as what follows.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueFigure.h"

#include <vector>

#include "engine/rig/SkeletonGraphic.h"

namespace game {

CustomerRigAnimation* DogRescueFigure::Place(engine::GameObject& parent, const engine::Template* figure) {
    if (figure == nullptr) return nullptr;
    engine::GameObject& object = engine::Instantiate(*figure, &parent);
    engine::SkeletonGraphic* skeleton = object.GetComponent<engine::SkeletonGraphic>();
    // The instance already stands under parent here, so a null result can also mean a figure that
    // has no skeleton to play.
    if (skeleton == nullptr) return nullptr;
    CustomerRigAnimation& player = object.AddComponent<CustomerRigAnimation>();
    player.customerSkeletonAnimator = skeleton;
    player.characterExpressionRigAnimationInfos = {
        {CustomerExpression::InAnimation, "In", false, CustomerExpression::IdelAnimation},
        {CustomerExpression::IdelAnimation, "Idle", true, CustomerExpression::None},
        {CustomerExpression::HappyAnimation, "Completed", false, CustomerExpression::IdelAnimation},
    };
    return &player;
}

}  // namespace game
