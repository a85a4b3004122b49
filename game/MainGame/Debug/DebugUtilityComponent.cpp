/*
 * Ties one widget's object to the gate: Awake hands the widget over, the gate switches it through
 * SetActive, and OnDestroy takes it out again.
 */
#include "game/MainGame/Debug/DebugUtilityComponent.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"

namespace game {

void DebugUtilityComponent::SetActive(bool value) {
    if (gameObject().activeSelf() != value) gameObject().SetActive(value);
}

void DebugUtilityComponent::Awake() {
    DebugUtilityHandler* gate = DebugUtilityHandler::Instance();
    if (gate == nullptr) {
        SetActive(false);  // no gate, no tools
        return;
    }
    registered_ = true;
    gate->RegisterUtilityComponent(*this);
}

void DebugUtilityComponent::OnDestroy() {
    // A widget that found no gate in Awake was never handed over.
    if (!registered_) return;
    if (DebugUtilityHandler* gate = DebugUtilityHandler::Instance()) gate->DeregisterUtilityComponent(*this);
}

}  // namespace game
