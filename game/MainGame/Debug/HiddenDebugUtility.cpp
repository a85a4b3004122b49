/*
 * Joins the tap count of HiddenTapWindow to the debug gate, which gives the permission and opens
 * the panel.
 */
#include "game/MainGame/Debug/HiddenDebugUtility.h"

#include "engine/ui/Image.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"

namespace game {

void HiddenDebugUtility::OnEnable() {
    // Read once per enable: a later change of the gate reaches raycastTarget at the next enable.
    if (engine::Image* target = GetComponent<engine::Image>())
        target->raycastTarget = DebugUtilityHandler::CanBeActivated();
}

bool HiddenDebugUtility::IsAllowed() const {
    return DebugUtilityHandler::CanBeActivated();
}

void HiddenDebugUtility::OnGesture() {
    if (DebugUtilityHandler* gate = DebugUtilityHandler::Instance()) gate->TryActivateAccessInput();
}

}  // namespace game
