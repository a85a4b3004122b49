/*
 * Small helpers shared by both stages: a render position, the lookup of a slot's scene item and a
 * logging callback.
 */
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealSetup.h"

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {

engine::Vector3 RevealSetup::RenderTargetWorldPos() const {
    // Falls back to the stage's own object when no target is assigned or it has been destroyed.
    engine::GameObject* target = renderTargetTransform.Get();
    return (target == nullptr ? gameObject() : *target).transform().position();
}

Item* RevealSetup::SceneItem(const ScenarioEntitySO& entity, const ItemData& slot,
                             engine::GameObject* parent) {
    ScenarioEntity* placed = entity.InstantiatedEntity();
    if (placed == nullptr) return nullptr;
    return placed->ReadItem(slot.LumaroAssetId()).GetInstantiatedItem(parent);
}

// Captures the text by value, so the callback may run after the argument is gone.
std::function<void()> RevealSetup::LogDone(const std::string& what) {
    return [what] { engine::Log::Info("Reveal: " + what); };
}

}  // namespace game
