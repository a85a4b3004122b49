/*
 * Makes an entity's scene object from its template on the first request and hands the same one
 * back while it lives.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

#include <stdexcept>

#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryWorldTemplate.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {

ScenarioEntity* ScenarioEntitySO::GetInstantiatedItem() const {
    if (ScenarioEntity* entity = InstantiatedItem.Get()) return entity;
    if (scenarioEntityPrefab == nullptr) throw std::logic_error("Prefab not assigned at " + name);
    engine::GameObject& made = engine::Instantiate(*scenarioEntityPrefab);
    StoryWorldTemplate::PutOnStoryLayer(made);  // drawn by the story camera only
    ScenarioEntity* entity = made.GetComponent<ScenarioEntity>();
    if (entity == nullptr) entity = &made.AddComponent<ScenarioEntity>();
    // The weak reference is mutable so that this const method can remember the entity without
    // owning it.
    InstantiatedItem = entity;
    return entity;
}

}  // namespace game
