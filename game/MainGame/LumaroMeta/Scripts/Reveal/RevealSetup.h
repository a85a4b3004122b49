#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

class Item;
struct ItemData;

/// A stage of the reveal, on the root of its template: it runs its sequence
/// over one entity, calls back and destroys its own object.
class RevealSetup : public engine::Behaviour {
public:
    std::string itemId;
    engine::Weak<engine::GameObject> renderTargetTransform;

    const std::string& ItemId() const { return itemId; }
    engine::Vector3 RenderTargetWorldPos() const;

    virtual void Reveal(std::shared_ptr<const ScenarioEntitySO> entity, std::function<void()> onComplete) = 0;

protected:
    /// The scene item of a slot of the entity, made under parent when missing; none when the entity has none.
    static Item* SceneItem(const ScenarioEntitySO& entity, const ItemData& slot, engine::GameObject* parent);
    /// A log line for the instant set and unset calls, which have nothing to wait for.
    static std::function<void()> LogDone(const std::string& what);
};

}  // namespace game
